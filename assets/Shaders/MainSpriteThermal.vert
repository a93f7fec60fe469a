// The standard stage, plus a place in the noise picture that jumps from frame to frame.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform float u_seconds;
varying vec2 v_texCoord;
varying vec2 v_noiseCoord;

const vec2 k_noiseRepeats = vec2(7.0, 4.0);
const vec2 k_noiseDrift = vec2(17.3, 23.9);

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_noiseCoord = a_texCoord * k_noiseRepeats + fract(u_seconds * k_noiseDrift);
}
