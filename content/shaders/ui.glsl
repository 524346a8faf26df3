// A plain fill; with ATLAS, glyphs and shapes as coverage; with PICTURE, a sprite.
VARYING vec4 tint;
VARYING vec2 place;

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
  tint = color;
  place = uv;
  gl_Position = position;
}
#else
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef PICTURE
  result = texture(picture, place) * tint;
#elif defined(ATLAS)
  result = texture(picture, place).r * tint;
#else
  result = tint;
#endif
}
#endif
