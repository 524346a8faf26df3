// A mesh in one colour, grown on the screen by the same amount at any distance.
flat VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 outward;
layout(location = 3) in float width;
uniform mat4 viewProjection;
uniform vec2 growth;

void main() {
  tint = vec4(color.rgb, 1) * color.a;
  gl_Position = viewProjection * position;
  vec2 way = (viewProjection * vec4(outward, 0)).xy;
  gl_Position.xy += normalize(way + 1e-6) * growth * width * gl_Position.w;
}
#else
out vec4 result;

void main() { result = tint; }
#endif
