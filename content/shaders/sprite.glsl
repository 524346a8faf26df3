// Sprites, lines and particles.
VARYING vec4 tint;
VARYING vec2 place;

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 viewProjection;

void main() {
  tint = color;
  place = uv;
  gl_Position = viewProjection * position;
}
#else
uniform sampler2D picture;
out vec4 result;

void main() { result = texture(picture, place) * tint; }
#endif
