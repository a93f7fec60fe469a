// The light that waves throw on walls: bright where two drifting nets cross. It is added, and leaves alpha alone.
uniform sampler2D u_texture;
uniform sampler2D u_maskTexture;
uniform float u_seconds;
varying vec2 v_texCoord;
varying vec2 v_pixel;

const vec3 k_light = vec3(0.16, 0.30, 0.36);

void main() {
    vec2 point = floor(v_pixel) / vec2(56.0, 40.0);
    float net = texture2D(u_texture, point + u_seconds * vec2(0.05, 0.04)).r *
                (0.3 + texture2D(u_texture, point.yx * 0.8 + u_seconds * vec2(0.03, -0.06)).r);
    gl_FragColor = vec4(k_light * net * texture2D(u_maskTexture, v_texCoord).a, 0.0);
}
