#version 300 es
// The picture where it is painted. Thin paint at the rim of a stroke lets the picture in gently, and paint
// that is laid on thick enough shows it whole.
precision highp float;
uniform highp sampler2D u_texture0; // the picture
uniform highp sampler2D u_texture1; // the paint: its alpha is how far each point is painted
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 color;

void main()
{
    float paint = texture(u_texture1, v_texCoord).a;
    color = texture(u_texture0, v_texCoord) * v_color * smoothstep(0.0, 0.7, paint);
}
