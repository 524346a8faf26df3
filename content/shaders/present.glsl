// Puts what the cameras drew on the screen, the right way up.
VARYING vec2 place;

#ifdef VERTEX
layout(location = 0) in vec4 position;

void main() {
  place = position.xy * vec2(0.5, -0.5) + 0.5;
  gl_Position = position;
}
#else
uniform sampler2D picture;
out vec4 result;

#ifdef SMOOTH
// Finds the direction of an edge from the brightness at a pixel's four corners, and blurs along it.
void main() {
  vec2 texel = 1.0 / vec2(textureSize(picture, 0));
  const vec3 kLuma = vec3(0.4, 0.5, 0.1);
  vec2 corner = 0.5 * texel, other = vec2(corner.x, -corner.y);
  float rising = dot(texture(picture, place + corner).rgb - texture(picture, place - corner).rgb, kLuma);
  float falling = dot(texture(picture, place + other).rgb - texture(picture, place - other).rgb, kLuma);
  vec2 along = vec2(falling - rising, falling + rising);
  along = clamp(along / (min(abs(along.x), abs(along.y)) * 2.5 + 0.06), -1.2, 1.2) * texel;
  result = vec4(mix(texture(picture, place + along).rgb, texture(picture, place - along).rgb, 0.5), 1);
}
#else
void main() { result = vec4(texture(picture, place).rgb, 1); }
#endif
#endif
