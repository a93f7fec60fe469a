// The scene as a black shape: only its sky lets through what lies behind.
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = vec4(0.0, 0.0, 0.0, texture2D(u_texture, v_texCoord).a);
}
