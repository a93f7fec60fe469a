// A picture laid down as the sky: its colours with alpha 0, which tells the light and the god rays that it is sky.
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, 0.0);
}
