#version 300 es
// A paint board's picture: its corners, and the colour it is drawn in.
uniform mat4 u_projection;
in vec4 a_position;
in vec2 a_texCoord;
in vec4 a_color;
out vec2 v_texCoord;
flat out vec4 v_color;

void main()
{
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
}
