// Flat-coloured meshes. All the lighting is done for each vertex; a pixel only picks sun or shade, and fogs.
VARYING vec4 shaded;
VARYING vec4 sunlightAndFog;
#ifdef SHADOWS
VARYING vec3 inSun;
#endif
#ifdef TEXTURED
VARYING vec2 place;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 normalAndGlow;
layout(location = 3) in vec2 uv;
uniform mat4 viewProjection, sunProjection;
uniform vec3 towardsSun, sunColor, ambientAbove, ambientBelow;
uniform vec4 fogPlane;
uniform float shadowBias, leastAlpha;

void main() {
  vec3 normal = normalize(normalAndGlow.xyz + 1e-6);
  float glow = normalAndGlow.w;
  float facing = dot(normal, towardsSun);
  // The sky is brighter on the sun's side, which keeps the walls of a shaded house apart.
  vec3 ambient = mix(ambientBelow, ambientAbove, normal.y * 0.5 + 0.5) * (1.0 + 0.14 * facing);
  shaded = vec4(color.rgb * mix(ambient, vec3(1), glow), max(color.a, leastAlpha));
  // The root stands in for gamma: a low sun still lights the ground.
  sunlightAndFog.rgb = color.rgb * sunColor * sqrt(max(facing, 0.0)) * smoothstep(0.0, 0.2, facing) * (1.0 - glow);
  sunlightAndFog.a = dot(fogPlane, position) * (1.0 - 0.4 * glow);
#ifdef SHADOWS
  inSun = (sunProjection * (position + vec4(normal * shadowBias, 0))).xyz * 0.5 + 0.5;
#endif
#ifdef TEXTURED
  place = uv;
#endif
  gl_Position = viewProjection * position;
}
#else
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
uniform vec3 fogColor;
// 0 for a mesh that adds its light.
uniform float cover;
out vec4 result;

void main() {
  float sun = 1.0;
#ifdef SHADOWS
  vec2 offCenter = abs(inSun.xy - 0.5);
  float beyond = clamp(max(offCenter.x, offCenter.y) * 20.0 - 9.0, 0.0, 1.0);
  sun = max(texture(shadowMap, inSun), max(beyond, step(1.0, inSun.z)));
#endif
  vec4 color = vec4(shaded.rgb + sunlightAndFog.rgb * sun, 1);
#ifdef TEXTURED
  color *= texture(picture, place);
#endif
  color.a *= cover;
  result = vec4(mix(color.rgb, fogColor * color.a, clamp(sunlightAndFog.a, 0.0, 1.0)), color.a) * shaded.a;
}
#endif
