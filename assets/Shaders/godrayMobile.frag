// One pass of the god rays: eight samples on the way to the light. Two passes add up to a mean.
uniform sampler2D u_texture;
varying vec4 v_ray;  // the first sample, and the step to the next

const int k_samples = 8;

void main() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < k_samples; i++) sum += texture2D(u_texture, v_ray.xy + v_ray.zw * float(i)).rgb;
    gl_FragColor = vec4(sum / float(2 * k_samples), 1.0);
}
