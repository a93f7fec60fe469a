/*
 * Thin helpers that set blending, textures and vertex arrays and then draw. The draw calls use
 * whatever arrays were set last, so setArrays() comes first, and they report their vertex or index
 * count to the renderer.
 */
#include "engine/render/Gl.h"

#include "engine/render/Attributes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

// No copy of the GL state is kept: the driver skips what has not changed, and a copy could only go stale.
namespace engine::gl {
namespace {
void pointAt(Attribute attribute, const void* data, GLint size, GLenum type, GLsizei stride) {
    glEnableVertexAttribArray(attribute);
    // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride, data);
}

void setOptionalArray(Attribute attribute, const void* data, GLint size, GLenum type, GLsizei stride) {
    // Null means absent even with a buffer, so only positions can sit at offset 0.
    if (!data) return glDisableVertexAttribArray(attribute);
    pointAt(attribute, data, size, type, stride);
}
}

void setBlend(Blend blend) {
    if (blend == k_blendOff) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(blend.source, blend.destination);
}

void bindTexture(const Texture* texture, int unit) {
    if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->getHandle() : 0);
    // Unit 0 is made active again, since calls for unit 0 do not select it themselves.
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

void setArrays(const Arrays& arrays) {
    // Bound before the pointers are set, because each pointer records the buffer bound at that
    // moment; 0 makes them client memory.
    glBindBuffer(GL_ARRAY_BUFFER, arrays.buffer);
    // In a buffer, the positions may well start at offset 0.
    pointAt(ATTRIBUTE_POSITION, arrays.positions, 2, GL_FLOAT, arrays.stride);
    setOptionalArray(ATTRIBUTE_TEX_COORD, arrays.texCoords, 2, GL_FLOAT, arrays.stride);
    setOptionalArray(ATTRIBUTE_COLOR, arrays.colors, 4, arrays.colorType, arrays.stride);
    // With the array disabled, every vertex reads this constant, opaque white.
    if (!arrays.colors) glVertexAttrib4f(ATTRIBUTE_COLOR, 1.0f, 1.0f, 1.0f, 1.0f);
}

void drawArrays(GLenum mode, int vertexCount) {
    if (vertexCount <= 0) return;
    glDrawArrays(mode, 0, vertexCount);
    renderer().countDrawCall(vertexCount);
}

void drawElements(GLenum mode, int indexCount, const GLushort* indices, GLuint buffer) {
    if (indexCount <= 0) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glDrawElements(mode, indexCount, GL_UNSIGNED_SHORT, indices);
    renderer().countDrawCall(indexCount);
}

}
