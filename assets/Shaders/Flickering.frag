// A slanted glint of u_color that runs along the sprite in the first u_gtime seconds of u_ctime.
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_ctime;
uniform float u_gtime;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = v_color * texture2D(u_texture, v_texCoord);
    float ahead = v_texCoord.x + 0.12 * v_texCoord.y - mix(-0.2, 1.4, u_ctime / u_gtime);
    float glint = step(abs(ahead), 0.035) + step(abs(ahead + 0.07), 0.01);
    // The dark outline stays dark.
    gl_FragColor = vec4(mix(texel.rgb, u_color.rgb * texel.a, glint * smoothstep(0.1, 0.5, texel.r) * 0.8), texel.a);
}
