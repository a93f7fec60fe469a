// Sways a plant. a_color's alpha tells its tip (1) from its roots (0).
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
uniform float u_seconds;
varying vec2 v_texCoord;

const float k_reach = 2.0;  // points

void main() {
    float phase = u_seconds * 1.7 + a_position.x * 0.004;
    float sway = (sin(phase) + 0.4 * sin(phase * 2.3)) * k_reach * a_color.a;
    gl_Position = u_projection * (a_position + vec4(sway, 0.0, 0.0, 0.0));
    v_texCoord = a_texCoord;
}
