// One side of a plasma beam: the picture's light, pushed about by two layers of noise that stream along it.
uniform sampler2D u_texture;
uniform sampler2D u_maskTex;   // how far the glow reaches from the axis
uniform sampler2D u_maskTex2;  // fades the two ends
uniform sampler2D u_noiseTex;
uniform sampler2D u_noiseTex2;
uniform vec2 u_spriteSize;
uniform vec2 u_noiseSize;
uniform vec2 u_LUPos;
uniform vec2 u_scale;
uniform float u_highlight;
uniform float u_PorN;
uniform float u_kLightColor;
uniform float u_kGlowColor;
uniform float u_noiseScale;
uniform float u_seconds;
varying vec2 v_texCoord;
varying vec4 v_color;

const float k_turbulence = 0.35;

void main() {
    float fromAxis = (0.5 - v_texCoord.y) * u_PorN;
    vec2 place = (u_LUPos + vec2(v_texCoord.x, fromAxis) * u_spriteSize) / (u_noiseSize * u_noiseScale);
    float noise = texture2D(u_noiseTex, place - vec2(fract(u_seconds * 1.3), 0.25 * u_PorN)).r +
                  texture2D(u_noiseTex2, place - fract(u_seconds * vec2(0.7, 0.4))).r - 1.0;
    float ripple = noise * k_turbulence * min(u_scale.y, 1.0);
    vec2 warped = vec2(v_texCoord.x, 0.5 + clamp(fromAxis * (1.0 + 2.0 * ripple), 0.0, 0.49));

    vec4 light = texture2D(u_texture, warped);
    float glow = texture2D(u_maskTex, warped).r * (0.6 + 0.5 * noise);
    vec4 beam = light * glow * u_kGlowColor + vec4(light.a) * u_kLightColor * u_highlight;
    gl_FragColor = beam * v_color * texture2D(u_maskTex2, v_texCoord).r * step(0.0, fromAxis);
}
