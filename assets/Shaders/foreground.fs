// Foreground tiles that take no light: dark silhouettes with a trace of their colour.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;

const float k_remainingLight = 0.2;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(texel.rgb * k_remainingLight, texel.a);
}
