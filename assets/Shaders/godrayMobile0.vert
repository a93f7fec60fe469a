// God rays, the near half of the short blur.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_lightPositionOnScreen;
varying vec4 v_ray;

const float k_start = 0.0;  // fractions of the way to the light
const float k_step = 0.004;

void main() {
    gl_Position = u_projection * a_position;
    v_ray = vec4(mix(a_texCoord, u_lightPositionOnScreen, k_start), (u_lightPositionOnScreen - a_texCoord) * k_step);
}
