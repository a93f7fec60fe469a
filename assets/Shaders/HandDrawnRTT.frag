// Redraws a picture on white paper in coloured pencil: its lines waver, and the paper shows between the strokes.
uniform sampler2D u_texture;
uniform sampler2D u_strokeTex;
uniform sampler2D u_NoiseTexture;
varying vec2 v_texCoord;
varying vec2 v_strokeCoord;
varying vec2 v_noiseCoord;

const float k_waver = 0.006;

void main() {
    vec2 waver = (texture2D(u_NoiseTexture, v_noiseCoord).rg - 0.5) * k_waver;
    vec3 ink = 1.0 - texture2D(u_texture, v_texCoord + waver).rgb;
    float pressure = 1.0 - texture2D(u_strokeTex, v_strokeCoord).r;
    gl_FragColor = vec4(1.0 - ink * mix(0.5, 1.1, pressure), 1.0);
}
