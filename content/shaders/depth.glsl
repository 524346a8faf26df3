// Casts shadows.
#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 viewProjection;

void main() { gl_Position = viewProjection * position; }
#else
void main() {}
#endif
