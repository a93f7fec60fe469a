// Drifting fog, for additive blending. u_amount is the share of the screen that it covers.
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform float u_amount;
uniform float u_invAmount;
varying vec2 v_banks;
varying vec2 v_billows;
varying vec2 v_wisps;

const vec3 k_fog = vec3(0.78, 0.84, 0.92);
const float k_thickest = 0.55;

void main() {
    float noise = 0.5 * texture2D(u_texture, v_banks).r + 0.3 * texture2D(u_texture1, v_billows).r +
                  0.2 * texture2D(u_texture2, v_wisps).r;
    float density = max(noise - (1.0 - u_amount), 0.0) * u_invAmount;
    gl_FragColor = vec4(k_fog, density * density * k_thickest);
}
