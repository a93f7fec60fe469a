// The credits' flag: scorched where it is thinned, daylight where it is shot through, and dusty rays over it all.
uniform sampler2D u_texture;
uniform sampler2D u_NoiseTexture;
uniform sampler2D u_godRaysTexture;
uniform float u_seconds;
varying vec2 v_texCoord;

const vec3 k_daylight = vec3(1.0, 0.95, 0.8);
const float k_rayStrength = 2.0;

void main() {
    vec4 flag = texture2D(u_texture, v_texCoord);
    vec3 cloth = mix(k_daylight, flag.rgb, smoothstep(0.02, 0.25, flag.a));
    float dust = 0.85 + 0.3 * texture2D(u_NoiseTexture, v_texCoord + fract(0.01 * u_seconds)).r;
    gl_FragColor = vec4(cloth + k_daylight * k_rayStrength * dust * texture2D(u_godRaysTexture, v_texCoord).r, 1.0);
}
