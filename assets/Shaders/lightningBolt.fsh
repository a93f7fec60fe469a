// The glow of one segment, for additive blending: blue where it is faint, white in the core.
uniform sampler2D u_texture;
uniform float u_opacity;
varying vec2 v_texCoord;
varying vec4 v_color;

const vec3 k_halo = vec3(0.4, 0.55, 1.0);

void main() {
    float glow = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(mix(k_halo, vec3(1.0), glow), glow * sqrt(v_color.a) * u_opacity);
}
