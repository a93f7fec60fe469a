// A raindrop on the lens: the lit scene as the drop bends it, under the picture's own shading.
uniform sampler2D u_texture;
uniform sampler2D u_bkgTexture;
uniform sampler2D u_shadowTexture;
varying vec2 v_texCoord;
varying vec2 v_sceneCoord;

void main() {
    vec4 drop = texture2D(u_texture, v_texCoord);
    vec3 scene = texture2D(u_bkgTexture, v_sceneCoord).rgb * texture2D(u_shadowTexture, v_sceneCoord).rgb;
    gl_FragColor = vec4(scene * 0.8 + drop.rgb * 0.55, drop.a * 0.75);
}
