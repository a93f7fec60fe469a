// Three layers of noise drift to the right, the finer ones faster.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform float u_seconds;
uniform float u_cloudSpeed;
varying vec2 v_banks;
varying vec2 v_billows;
varying vec2 v_wisps;

void main() {
    gl_Position = u_projection * a_position;
    float drift = u_seconds * u_cloudSpeed;
    v_banks = a_texCoord * vec2(0.6, 0.8) - fract(drift * vec2(0.004, 0.0));
    v_billows = a_texCoord * vec2(0.9, 1.0) - fract(drift * vec2(0.011, 0.002));
    v_wisps = a_texCoord * vec2(1.2, 1.6) - fract(drift * vec2(0.024, -0.003));
}
