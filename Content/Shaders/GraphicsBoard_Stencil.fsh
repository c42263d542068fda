#version 300 es
// The picture exactly as far as it is painted: layers of colour laid over each other blend where their
// strokes meet.
precision highp float;
uniform highp sampler2D u_texture0; // the picture
uniform highp sampler2D u_texture1; // the paint: its alpha is how far each point is painted
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 color;

void main()
{
    color = texture(u_texture0, v_texCoord) * v_color * texture(u_texture1, v_texCoord).a;
}
