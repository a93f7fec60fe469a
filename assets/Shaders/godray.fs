// God rays in one pass: ever fainter samples on the way to the light.
uniform sampler2D u_texture;
uniform float exposure;
uniform float decay;
uniform float density;
uniform float weight;
uniform vec2 lightPositionOnScreen;
varying vec2 v_texCoord;

const int k_samples = 16;

void main() {
    vec2 stride = (lightPositionOnScreen - v_texCoord) * density / float(k_samples);
    vec3 sum = vec3(0.0);
    float strength = weight;
    for (int i = 0; i < k_samples; i++) {
        sum += texture2D(u_texture, v_texCoord + stride * float(i)).rgb * strength;
        strength *= decay;
    }
    gl_FragColor = vec4(sum * exposure, 1.0);
}
