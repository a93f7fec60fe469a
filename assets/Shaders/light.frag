// One light's share of the light map. The vertex alpha is its brightness.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb * v_color.rgb * v_color.a, 1.0);
}
