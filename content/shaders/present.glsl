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
// Blends a pixel on an edge with its neighbours along that edge. It reads whole texels only, which cost a
// software renderer a third of what filtered ones do.
vec3 At(ivec2 texel) { return texelFetch(picture, clamp(texel, ivec2(0), textureSize(picture, 0) - 1), 0).rgb; }

void main() {
  const vec3 kLuma = vec3(0.4, 0.5, 0.1);
  ivec2 here = ivec2(place * vec2(textureSize(picture, 0)));
  vec3 left = At(here - ivec2(1, 0)), right = At(here + ivec2(1, 0));
  vec3 above = At(here - ivec2(0, 1)), below = At(here + ivec2(0, 1));
  vec2 slope = abs(vec2(dot(right - left, kLuma), dot(below - above, kLuma)));
  float steepness = slope.x + slope.y;
  vec3 along = mix(left + right, above + below, clamp((slope.x - slope.y) / (steepness + 1e-4), -0.3, 0.3) + 0.5) * 0.5;
  result = vec4(mix(At(here), along, min(steepness * 10.0, 0.62)), 1);
}
#else
void main() { result = vec4(texture(picture, place).rgb, 1); }
#endif
#endif
