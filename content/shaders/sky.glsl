// Coloured triangles at the far end of the depth range.
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;

void main() {
  tint = vec4(color.rgb, 1) * color.a;
  vec4 clip = viewProjection * position;
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
#else
out vec4 result;

void main() { result = tint; }
#endif
