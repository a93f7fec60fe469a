// The level on screen: its picture under the liquids, times the light. The sky has alpha 0 and takes no light.
uniform sampler2D u_texture;
uniform sampler2D u_lightmap;
uniform sampler2D u_fluidTexture;
varying vec2 v_texCoord;

const float k_exposure = 1.25;  // light of 0.8 shows the art as drawn, so that a lamp can outshine it

void main() {
#ifdef NO_LIQUIDS
    vec4 fluid = vec4(0.0);  // not a drop shows
#else
    vec4 fluid = texture2D(u_fluidTexture, v_texCoord);
#endif
    vec4 scene = texture2D(u_texture, v_texCoord) * (1.0 - fluid.a) + fluid;
    vec3 light = texture2D(u_lightmap, v_texCoord).rgb * k_exposure;
    gl_FragColor = vec4(mix(scene.rgb, scene.rgb * light, scene.a), 1.0);
}
