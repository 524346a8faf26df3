// A camera filter: blends the picture with its colours looked up in a ColorTable.
VARYING vec2 place;

#ifdef VERTEX
layout(location = 0) in vec4 position;

void main() {
  place = position.xy * 0.5 + 0.5;
  gl_Position = position;
}
#else
uniform sampler2D picture, _LUT;
uniform float _Contribution;
out vec4 result;

const float kSteps = 16.0;

void main() {
  vec4 color = texture(picture, place);
  vec3 cell = color.rgb * (kSteps - 1.0);
  vec2 low = (vec2(cell.r + floor(cell.b) * kSteps, cell.g) + 0.5) / vec2(kSteps * kSteps, kSteps);
  vec3 graded = mix(texture(_LUT, low).rgb, texture(_LUT, low + vec2(1.0 / kSteps, 0)).rgb, fract(cell.b));
  result = vec4(mix(color.rgb, graded * step(0.001, color.a), _Contribution), color.a);
}
#endif
