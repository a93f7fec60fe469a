// Rings that run inwards and bend the scene behind them, wherever the sprite's own picture is opaque.
uniform sampler2D u_texture;
uniform sampler2D u_bkgText;
uniform float u_seconds;
varying vec2 v_texCoord;
varying vec2 v_scene;
varying vec2 v_fromCenter;

const vec3 k_core = vec3(0.78, 0.96, 1.0);
const vec3 k_rim = vec3(0.20, 0.14, 0.55);

void main() {
    float radius = length(v_fromCenter);
    float wave = sin(radius * 16.0 + u_seconds * 6.0);
    vec3 scene = texture2D(u_bkgText, v_scene + v_fromCenter * wave * 0.012).rgb;
    vec3 color = mix(scene, mix(k_core, k_rim, min(radius * 1.7, 1.0)), 0.55 + 0.12 * wave);
    gl_FragColor = vec4(color, 1.0) * texture2D(u_texture, v_texCoord).a;
}
