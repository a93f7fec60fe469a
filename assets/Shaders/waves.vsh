// a_color's red and green give the position inside the sprite.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
uniform vec2 u_windowSize;
uniform vec2 u_ratio;
uniform vec2 u_offset;
varying vec2 v_texCoord;
varying vec2 v_scene;
varying vec2 v_fromCenter;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_scene = a_position.xy / u_windowSize * u_ratio + u_offset;
    v_fromCenter = a_color.rg * 2.0 - 1.0;
}
