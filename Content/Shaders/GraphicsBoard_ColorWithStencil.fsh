#version 300 es
// The picture where it is painted, and a faint ghost of it where it is not yet, so that a child sees where
// the paint goes. The rim of a stroke is soft, as in the colour mode.
precision highp float;
uniform highp sampler2D u_texture0; // the picture
uniform highp sampler2D u_texture1; // the paint: its alpha is how far each point is painted
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 color;

const float ghost = 0.2;

void main()
{
    float paint = texture(u_texture1, v_texCoord).a;
    color = texture(u_texture0, v_texCoord) * v_color * mix(ghost, 1.0, smoothstep(0.0, 0.7, paint));
}
