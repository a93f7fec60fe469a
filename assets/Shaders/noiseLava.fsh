// Lava: plates of crust between glowing veins, hottest at the surface. v_texCoord is (x, depth), in points.
uniform sampler2D u_textureLower;
uniform sampler2D u_textureUpper;
uniform sampler2D u_textureColor;  // from cold to hot
uniform float u_animationProgress;
uniform float u_scale;  // points across the noise volume
uniform float u_seconds;
varying vec2 v_texCoord;

const vec4 k_octaveMeans = vec4(0.5, 0.25, 0.125, 0.0625);

void main() {
    vec2 point = floor(v_texCoord * 0.5) * 2.0;
    vec2 place = point * vec2(1.0, 1.5) / u_scale + u_seconds * vec2(0.008, 0.012);
    vec4 octaves = mix(texture2D(u_textureLower, place), texture2D(u_textureUpper, place), u_animationProgress);
    float crust = abs(dot(octaves - k_octaveMeans, vec4(0.8, 1.2, 1.0, 0.6)));

    float heat = 0.8 - 1.25 * sqrt(crust) + 3.0 / (point.y + 4.0) - min(point.y / 900.0, 0.12);
    gl_FragColor = texture2D(u_textureColor, vec2(heat, 0.5));
}
