// What lies under water: bent by the swell, fading into blue with depth, under a drifting net of light.
uniform sampler2D u_bkgTexture;
uniform sampler2D u_shadowTexture;
uniform sampler2D u_refraction;
uniform sampler2D u_water;
uniform float u_seconds;
varying vec2 v_scene;
varying vec2 v_pixel;

const float k_exposure = 1.25;  // as in MainSprite.frag
const vec3 k_shallow = vec3(0.16, 0.58, 0.80);
const vec3 k_deep = vec3(0.07, 0.17, 0.44);
const vec3 k_glint = vec3(0.20, 0.32, 0.30);
const vec2 k_bend = vec2(0.008, 0.008);

void main() {
    vec2 pixel = floor(v_pixel);
    float depth = min(pixel.y / 72.0, 1.0);
    vec3 swell = texture2D(u_refraction, pixel / vec2(96.0, 48.0) + u_seconds * vec2(0.05, 0.11)).rgb - 0.5;
    vec3 net = texture2D(u_water, pixel / vec2(80.0, 56.0) + swell.xy * 0.09 - u_seconds * vec2(0.02, 0.0)).rgb;
    vec3 scene = texture2D(u_bkgTexture, v_scene + swell.xy * k_bend).rgb;

    vec3 color = mix(scene, mix(k_shallow, k_deep, depth), 0.42 + 0.16 * depth);
    float glint = mix(net.r, net.g, swell.z + 0.5) * net.b;
    color += k_glint * floor(glint * (4.5 - 3.0 * depth)) * 0.35;
    gl_FragColor = vec4(color * texture2D(u_shadowTexture, v_scene).rgb * k_exposure, 1.0);
}
