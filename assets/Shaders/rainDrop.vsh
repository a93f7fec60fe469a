attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_ratio;
uniform vec2 u_offset;
varying vec2 v_texCoord;
varying vec2 v_sceneCoord;

const vec2 k_lensReach = vec2(-0.09, 0.16);  // a drop shows this much of the screen, upside down

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    vec2 onScreen = gl_Position.xy * 0.5 + 0.5 + (a_texCoord - 0.5) * k_lensReach;
    v_sceneCoord = onScreen * u_ratio + u_offset;
}
