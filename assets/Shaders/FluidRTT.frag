// Turns piled-up drops (the tint in the colour, their coverage in the alpha) into a liquid with an edge and a sheen.
uniform sampler2D u_texture;
varying vec2 v_texCoord;

const float k_surface = 0.36;
const float k_opacity = 0.9;
const vec2 k_towardsLight = vec2(-0.002, 0.006);

void main() {
    vec4 drops = texture2D(u_texture, v_texCoord);
    float inside = step(k_surface, drops.a);
    float lit = step(texture2D(u_texture, v_texCoord + k_towardsLight).a, k_surface);
    // The more green a tint has, the more watery its sheen.
    vec3 sheen = vec3(0.15, 0.0, 0.05) + drops.g * vec3(0.6, 1.2, 1.0);
    vec3 body = drops.rgb * vec3(0.72, drops.g * 4.5, 0.9);
    gl_FragColor = vec4(body + lit * sheen, k_opacity) * inside;
}
