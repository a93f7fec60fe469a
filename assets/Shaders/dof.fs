// Blends a picture into its blurred twin: u_opacity 0 is sharp, 1 is blurred.
uniform sampler2D u_texture;
uniform sampler2D u_blurredTex;
uniform float u_opacity;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = v_color * mix(texture2D(u_texture, v_texCoord), texture2D(u_blurredTex, v_texCoord), u_opacity);
}
