// Where the terrain's opaque tiles will stand, on the near plane: all that is drawn behind them fails the depth test.
attribute vec4 a_position;
uniform mat4 u_mvp;

void main() {
    gl_Position = u_mvp * a_position;
    gl_Position.z = -gl_Position.w;
}
