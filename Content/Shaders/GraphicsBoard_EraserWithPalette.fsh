#version 300 es
// The picture everywhere but where it is painted: the paint is a cloth that wipes it off. Where a stroke
// has only grazed it, it thins and lightens, as a smudge does that is half wiped.
precision highp float;
uniform highp sampler2D u_texture0; // the picture
uniform highp sampler2D u_texture1; // the wiping: its alpha is how far each point is wiped
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 color;

void main()
{
    float wiped = smoothstep(0.05, 0.85, texture(u_texture1, v_texCoord).a);
    vec4 picture = texture(u_texture0, v_texCoord) * v_color;
    vec3 lighter = mix(picture.rgb, vec3(picture.a), 0.35 * wiped);
    color = vec4(lighter, picture.a) * (1.0 - wiped);
}
