// MainSprite.frag with shafts of sunlight over it.
uniform sampler2D u_texture;
uniform sampler2D u_lightmap;
uniform sampler2D u_fluidTexture;
uniform sampler2D u_godRaysTexture;
varying vec2 v_texCoord;
varying vec2 v_raysCoord;

const float k_exposure = 1.25;
const vec3 k_sunlight = vec3(0.68, 0.6, 0.36);

void main() {
    vec3 rays = texture2D(u_godRaysTexture, v_raysCoord).rgb * k_sunlight;
#ifdef NO_LIQUIDS
    vec4 fluid = vec4(0.0);  // not a drop shows
#else
    vec4 fluid = texture2D(u_fluidTexture, v_texCoord);
#endif
    vec4 scene = texture2D(u_texture, v_texCoord) * (1.0 - fluid.a) + fluid;
    vec3 light = texture2D(u_lightmap, v_texCoord).rgb * k_exposure;
    gl_FragColor = vec4(mix(mix(scene.rgb, scene.rgb * light, scene.a), vec3(1.0), rays), 1.0);
}
