// A still pool that is mostly mirror.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_windowSize;
uniform vec2 u_ratio;
uniform vec2 u_offset;
uniform vec2 u_textureSize;
varying vec2 v_scene;
varying vec2 v_pixel;
varying float v_mirror;

void main() {
    gl_Position = u_projection * a_position;
    v_scene = a_position.xy / u_windowSize * u_ratio + u_offset;
    v_pixel = a_texCoord * u_textureSize * 0.5;
    v_mirror = 0.7;
}
