attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_offset;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord + u_offset;
}
