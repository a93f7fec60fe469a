// A water surface: the scene mirrored at the height u_reflectionY, rippled, with glints and a line of foam.
uniform sampler2D u_texture;
uniform sampler2D u_shadowTexture;
uniform sampler2D u_wave1;
uniform sampler2D u_wave2;
uniform float u_reflectionY;
uniform float u_saturateValue;
uniform float u_seconds;
varying vec2 v_scene;
varying vec2 v_pixel;
varying float v_mirror;

const float k_exposure = 1.25;  // as in MainSprite.frag
const vec3 k_water = vec3(0.27, 0.68, 0.88);
const vec3 k_foam = vec3(0.78, 0.96, 1.0);
const vec3 k_luminance = vec3(0.3, 0.59, 0.11);

void main() {
    vec2 pixel = floor(v_pixel);
    vec3 ripple = texture2D(u_wave1, pixel / vec2(72.0, 14.0) + u_seconds * vec2(0.06, 0.03)).rgb +
                  texture2D(u_wave2, pixel / vec2(88.0, 11.0) - u_seconds * vec2(0.05, 0.04)).rgb - 1.0;
    vec2 mirrored = vec2(v_scene.x, 2.0 * u_reflectionY - v_scene.y) + ripple.xy * vec2(0.008, 0.004);
    vec3 reflection = texture2D(u_texture, mirrored).rgb;
    reflection = mix(vec3(dot(reflection, k_luminance)), reflection, u_saturateValue);

    vec3 color = mix(texture2D(u_texture, v_scene + vec2(ripple.x * 0.002, 0.0)).rgb, reflection, v_mirror);
    color = mix(color, k_water, 0.4);
    float foam = step(pixel.y, 0.5) * 0.85 + step(0.42, ripple.z) * 0.35;
    color = mix(color, k_foam, min(foam, 1.0));
    gl_FragColor = vec4(color * texture2D(u_shadowTexture, v_scene).rgb * k_exposure, 1.0);
}
