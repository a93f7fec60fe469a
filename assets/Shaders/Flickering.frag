// Makes a sprite glint in u_color during the first u_gtime seconds of the clock u_ctime.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_ctime;
uniform float u_gtime;

const float k_pi = 3.14159265;
const float k_strength = 0.75;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    float glint = sin(k_pi * clamp(u_ctime / u_gtime, 0.0, 1.0));
    // Highlights flare first, and the dark outline stays.
    float lightness = max(texel.r, max(texel.g, texel.b));
    gl_FragColor = vec4(mix(texel.rgb, u_color.rgb * texel.a, k_strength * glint * glint * lightness), texel.a);
}
