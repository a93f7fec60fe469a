attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_tileRatio;
uniform vec2 u_strokeOffset;
uniform vec2 u_time;
varying vec2 v_texCoord;
varying vec2 v_strokeCoord;
varying vec2 v_noiseCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_strokeCoord = a_texCoord * u_tileRatio + u_strokeOffset;
    v_noiseCoord = a_texCoord * 3.0 + fract(u_time * 3.7);
}
