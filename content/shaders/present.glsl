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

void main() { result = vec4(texture(picture, place).rgb, 1); }
#endif
