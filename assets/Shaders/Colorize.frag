// Pulses a sprite towards u_color and back, once in every u_gtime seconds. u_ctime is the time within the pulse.
varying vec2 v_texCoord;
varying vec4 v_color;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_ctime;
uniform float u_gtime;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float flash = abs(1.0 - 2.0 * u_ctime / u_gtime);
    gl_FragColor = vec4(mix(pixel.rgb, u_color.rgb * pixel.a, flash * u_color.a), pixel.a);
}
