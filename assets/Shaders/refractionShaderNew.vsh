// The body of the water. a_texCoord is (x in the level, depth below the waves), in points.
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_windowSize;
uniform vec2 u_ratio;
uniform vec2 u_offset;
varying vec2 v_scene;
varying vec2 v_pixel;

void main() {
    gl_Position = u_projection * a_position;
    v_scene = a_position.xy / u_windowSize * u_ratio + u_offset;
    v_pixel = a_texCoord * 0.5;
}
