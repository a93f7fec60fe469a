// The standard stage, plus where the rays' texture is read: a software rasteriser reads a texture faster at a place
// that comes straight from the vertices than at one computed for each pixel.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_visiblePart;  // of the rays' texture
varying vec2 v_texCoord;
varying vec2 v_raysCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_raysCoord = 0.5 + (a_texCoord - 0.5) * u_visiblePart;
}
