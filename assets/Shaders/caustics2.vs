attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_size;  // of the lit area, in points
varying vec2 v_texCoord;
varying vec2 v_pixel;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_pixel = a_texCoord * u_size * 0.5;
}
