// The level through night-vision glasses: green, grainy and clear even in the dark. Warm colours and lamps glow.
uniform sampler2D u_texture;
uniform sampler2D u_lightmap;
uniform sampler2D u_fluidTexture;
uniform sampler2D u_maskTex;
uniform sampler2D u_noiseTex;
uniform float u_contrast;
varying vec2 v_texCoord;
varying vec2 v_noiseCoord;

const vec3 k_heatOfColor = vec3(0.5, 0.25, 0.12);
const vec3 k_phosphor = vec3(0.5, 1.2, 0.55);
const float k_lampGlow = 0.35;
const float k_grain = 0.12;
const float k_pivot = 0.2;

void main() {
#ifdef NO_LIQUIDS
    vec4 fluid = vec4(0.0);  // not a drop shows
#else
    vec4 fluid = texture2D(u_fluidTexture, v_texCoord);
#endif
    float heat = dot(texture2D(u_texture, v_texCoord).rgb * (1.0 - fluid.a) + fluid.rgb, k_heatOfColor);
    heat *= 1.0 + k_lampGlow * texture2D(u_lightmap, v_texCoord).r;
    heat += (heat - k_pivot) * u_contrast + texture2D(u_noiseTex, v_noiseCoord).r * k_grain;
    gl_FragColor = vec4(heat * k_phosphor * texture2D(u_maskTex, v_texCoord).r, 1.0);
}
