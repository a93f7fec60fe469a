#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// One blend function for colour and alpha alike.
struct Blend {
    GLenum source = GL_ONE;
    GLenum destination = GL_ZERO;

    constexpr bool operator==(const Blend&) const = default;
};

constexpr Blend k_blendOff{GL_ONE, GL_ZERO};
constexpr Blend k_blendPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
constexpr Blend k_blendStraightAlpha{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
constexpr Blend k_blendAdditive{GL_SRC_ALPHA, GL_ONE};

class Texture;

/// For Node::onDraw. Plain GL calls may be mixed in: the renderer trusts no state after a custom command.
namespace gl {

/// Vertex arrays: client-side ones, or, given a buffer, byte offsets into it. Positions are always read; a null
/// texture coordinate or colour array is switched off. Positions and texture coordinates are two floats.
struct Arrays {
    const void* positions = nullptr;
    const void* texCoords = nullptr;
    const void* colors = nullptr;
    GLenum colorType = GL_FLOAT;  // four of these: GL_FLOAT or GL_UNSIGNED_BYTE
    GLsizei stride = 0;           // shared by all three; 0 when each is tightly packed
    GLuint buffer = 0;
};

void setBlend(Blend blend);
void bindTexture(const Texture* texture, int unit = 0);
void setArrays(const Arrays& arrays);

/// These two count as draw calls in the statistics. Indices are client-side unless a buffer is given, in which case
/// `indices` is a byte offset into it.
void drawArrays(GLenum mode, int vertexCount);
void drawElements(GLenum mode, int indexCount, const GLushort* indices, GLuint buffer = 0);

}
}
