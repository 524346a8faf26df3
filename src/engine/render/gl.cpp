/*
 * Owns OpenGL objects and sets the drawing state that passes share. Name sits under the rest: it
 * makes and deletes a GL object, and reads as empty once SetReady has ended its context, which is
 * how Program::Use, Geometry::Upload and Target::Prepare know to build anew. A picture goes
 * through a Target as Prepare, Bind, drawing, Resolve and then Read or Image::Bind. Many calls
 * leave their object bound, so code that breaks into a pass holds an Interruption. GL errors
 * gather unseen until CheckErrors.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/resources.h"

namespace Korvan::Gl {
namespace {

// Counts up at each start and stop, so it is odd while there is a context.
unsigned currentContext = 0;

// An attached shader lives on with its program after glDeleteShader. Deleting it before the check
// means a failed compile leaves nothing behind: the exception destroys the caller's Name, and the
// shader goes with it.
void Compile(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char message[2048] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error("shaders/" + name + ": " + message);
}

Name Link(const std::string& name, const std::string& defines) {
  // GLSL ES wants #version first, so the defines come after it. The #line before the body makes
  // the driver's messages count from the top of the shader's own text.
  const std::string head = "#version 300 es\nprecision highp float;\n" + defines + '\n';
  const std::string body = "#line 1\n" + Resources::Require<TextAsset>("shaders/" + name)->text;
  Name program(Kind::Program);
  Compile(program.Id(), GL_VERTEX_SHADER, head + "#define VERTEX\n#define VARYING out\n" + body, name);
  Compile(program.Id(), GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n#define VARYING in\n" + body, name);
  glLinkProgram(program.Id());
  GLint linked = 0;
  char message[2048] = "";
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program.Id(), sizeof message, nullptr, message);
  if (!linked) throw std::runtime_error("shaders/" + name + ": " + message);
  return program;
}

struct PixelFormat {
  GLint stored;
  GLenum channels, scalar;
};
PixelFormat Of(Format format) {
  // Indexed by Format, so the rows must stay in that enum's order.
  constexpr PixelFormat kFormats[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                      {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                      {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT}};
  return kFormats[static_cast<int>(format)];
}

// Attaches to whichever framebuffer is bound. With 0 samples the storage is single-sampled. The
// caller has to keep the Name while the framebuffer is in use.
Name AttachBuffer(GLenum attachment, GLenum format, Size size, int samples) {
  Name buffer(Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

void Copy(GLuint from, GLuint to, Size size, GLbitfield what) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Both rectangles are equal because resolving samples can't scale, and depth allows no filter
  // but GL_NEAREST.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, what, GL_NEAREST);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

int Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

constexpr GLenum kSavedSwitches[] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST};

}  // namespace

bool Ready() { return currentContext % 2 == 1; }

void SetReady(bool ready) {
  // Repeating a state changes nothing. Start, stop, start counts 1, 2, 3, so a Name made at 1
  // still reads as empty in the second context.
  if (ready != Ready()) ++currentContext;
}

Name::Name(Kind kind) : context(currentContext), kind(kind) {
  if (!Ready()) throw std::logic_error("drawing has not been started");
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
}

// The argument leaves with what this held, and its destructor deletes that.
Name& Name::operator=(Name other) noexcept {
  std::swap(id, other.id);
  std::swap(context, other.context);
  std::swap(kind, other.kind);
  return *this;
}

Name::~Name() {
  // An id from an earlier context is dropped without a GL call, as the same number may now belong
  // to another object.
  if (!*this) return;
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
  }
}

Name::operator bool() const { return id != 0 && context == currentContext; }

void Program::Use() {
  // Links again in a new context too. If linking throws, the Name stays empty and the next use
  // tries again.
  if (!program) program = Link(name, defines);
  glUseProgram(program.Id());
}

// Gives -1 for a name the program lacks, which the glUniform calls skip in silence.
int Program::Find(const char* uniform) const { return glGetUniformLocation(program.Id(), uniform); }
void Program::Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
void Program::Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::size_t stride,
                      std::span<const Attribute> layout, std::span<const std::uint32_t> indices) {
  if (!array) {
    array = Name(Kind::VertexArray);
    vertexBuffer = Name(Kind::Buffer);
    indexBuffer = Name(Kind::Buffer);
  }
  // The vertex array must be bound first, since it records the index buffer and the attributes set
  // below.
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
  constexpr GLenum kScalars[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
  for (GLuint location = 0; const Attribute& attribute : layout) {
    glEnableVertexAttribArray(location);
    // GL_TRUE scales bytes, so that 255 arrives as 1, and does nothing to floats.
    glVertexAttribPointer(location++, attribute.count, kScalars[static_cast<int>(attribute.scalar)], GL_TRUE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
  }
  size = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  if (indexCount == 0) return;
  glBindVertexArray(array.Id());
  // The last argument is an offset in bytes: first index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++counters.drawCalls;
  counters.triangles += static_cast<int>(indexCount / 3);
}

Image::Image(Size size, Format format, const void* pixels)
    : texture(Kind::Texture), size(size), format(format) {
  const auto [stored, channels, scalar] = Of(format);
  glBindTexture(GL_TEXTURE_2D, Id());
  // A Format::Red row of 5 pixels is 5 bytes, where GL's default alignment of 4 would step 8. The
  // setting stays, and Update relies on it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, stored, size.x, size.y, 0, channels, scalar, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling then gives the result of a depth comparison and not the depth itself.
  if (format == Format::Depth)
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Image::Update(Size corner, Size area, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, Id());
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, area.x, area.y, Of(format).channels,
                  Of(format).scalar, pixels);
}

void Image::MakeMipmaps() {
  glBindTexture(GL_TEXTURE_2D, Id());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Half the samples of a blend between two levels, which matters in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Image::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, *this ? Id() : 0);
  // Other calls here bind to whichever unit is active, so going back to 0 keeps them off the other
  // units.
  glActiveTexture(GL_TEXTURE0);
}

void Target::Prepare(Size size, int wantedSamples, Format format) {
  size = glm::max(size, 1);
  // The image is empty at first use and after its context has gone, so both lead to a rebuild.
  if (image && image.GetSize() == size && samples == wantedSamples) return;
  *this = {};
  samples = wantedSamples;
  image = Image(size, format);
  plain = Name(Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, plain.Id());
  const GLenum attachment = format == Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, image.Id(), 0);
  if (format == Format::Depth) return;
  // With samples, drawing goes to renderbuffers, and the plain framebuffer only receives the
  // resolved picture in its texture.
  if (samples > 0) {
    multisampled = Name(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
    colorSamples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  }
  // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise the plain
  // one. Its sample count must match the colour's.
  depthStencil = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the graphics driver can't draw a picture of this size");
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, image.GetSize().x, image.GetSize().y);
}

Image& Target::Resolve() {
  // Without samples the drawing is already in the image. With them, the plain framebuffer is left
  // bound for drawing, so call Bind before drawing more.
  if (samples > 0) Copy(multisampled.Id(), plain.Id(), image.GetSize(), GL_COLOR_BUFFER_BIT);
  return image;
}

void Target::CopyDepthTo(const Target& other) const {
  Copy(Framebuffer(), other.Framebuffer(), image.GetSize(), GL_DEPTH_BUFFER_BIT);
}

void Target::Read(void* rgba) const {
  // Reads the plain framebuffer, so resolve a multisampled target first. The buffer needs 4 bytes
  // a pixel: 8 by 2 takes 64.
  glBindFramebuffer(GL_FRAMEBUFFER, plain.Id());
  glReadPixels(0, 0, image.GetSize().x, image.GetSize().y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
}

void SetBlending(bool on) {
  Switch(GL_BLEND, on);
  // The result is source + destination * (1 - alpha). Red 0.5 over 0.4 gives 0.7 at alpha 0.5, and
  // 0.9 at alpha 0.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetCulling(bool on) { Switch(GL_CULL_FACE, on); }

void Clear(std::optional<Color> color) {
  // glClear obeys the depth mask, so after Depth::Test the depth would otherwise stay uncleared.
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void CheckErrors() {
  if (const GLenum error = glGetError()) throw std::runtime_error("OpenGL error " + std::to_string(error));
}

void Finish() { glFinish(); }

// Depth and blend functions aren't saved, as SetDepth and SetBlending set the same ones each time.
// The texture is that of the active unit alone.
Interruption::Interruption()
    : framebuffer(Integer(GL_FRAMEBUFFER_BINDING)),
      program(Integer(GL_CURRENT_PROGRAM)),
      array(Integer(GL_VERTEX_ARRAY_BINDING)),
      texture(Integer(GL_TEXTURE_BINDING_2D)),
      depthWrite(Integer(GL_DEPTH_WRITEMASK)) {
  glGetIntegerv(GL_VIEWPORT, viewport);
  for (int bit = 0; const GLenum feature : kSavedSwitches) {
    // Blending and the depth test on, with the rest off, gives 1 + 4 = 5. Each switch is then
    // turned off, so the interrupting code starts from a known state.
    switches |= glIsEnabled(feature) << bit++;
    glDisable(feature);
  }
}

Interruption::~Interruption() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glUseProgram(program);
  glBindVertexArray(array);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDepthMask(depthWrite != 0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  for (int bit = 0; const GLenum feature : kSavedSwitches) Switch(feature, switches >> bit++ & 1);
}

}  // namespace Korvan::Gl
