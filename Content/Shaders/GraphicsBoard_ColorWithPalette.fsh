#version 300 es
// The picture where it is painted, in the colour of the paint: a white brush shows it as it is, a tinted
// brush dyes it. The rim of a stroke is soft, as in the colour mode.
precision highp float;
uniform highp sampler2D u_texture0; // the picture
uniform highp sampler2D u_texture1; // the paint, premultiplied: its alpha is how far each point is painted
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 color;

void main()
{
    vec4 paint = texture(u_texture1, v_texCoord);
    vec3 dye = paint.a > 0.0 ? paint.rgb / paint.a : vec3(1.0);
    vec4 picture = texture(u_texture0, v_texCoord) * v_color;
    color = vec4(picture.rgb * dye, picture.a) * smoothstep(0.0, 0.7, paint.a);
}
