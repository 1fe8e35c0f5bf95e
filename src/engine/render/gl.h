#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/image.h"
#include "engine/render/mesh.h"

// Owners for OpenGL's objects. Only the renderer's own files include this.
namespace squeeze::gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &_id); }
  Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  Handle& operator=(Handle other) {
    std::swap(_id, other._id);
    return *this;
  }
  ~Handle() { Delete(1, &_id); }
  operator GLuint() const { return _id; }

 private:
  GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

// Filtered linearly. The image's top row is at v = 0.
Texture Upload(const Image& image, GLenum wrap = GL_CLAMP_TO_EDGE);
void Bind(const Texture& texture, int unit = 0);

// One input of a vertex shader, in the order of its locations. Integer types are normalised.
struct Attribute {
  int components;
  GLenum type;
  size_t offset;
};
// For the bound vertex array and buffer.
void DescribeVertices(size_t stride, std::initializer_list<Attribute> attributes);

// Fills the buffers of the bound vertex array with the mesh, laid out as the world's shaders read a Vertex.
void UploadMesh(const Mesh& mesh, GLuint vertices, GLuint indices);

// A pair of shaders. The sources leave out the version and the precision.
class Program {
 public:
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_id); }

  void Use() const { glUseProgram(_id); }
  // The program must be in use. Names are string literals.
  void Set(const char* name, int value) { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) { glUniform1f(Find(name), value); }
  void Set(const char* name, const Vec2& value) { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Vec3& value) { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Vec4& value) { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }
  // A uniform array, from its first element on.
  void Set(const char* name, const Vec4* values, int count) { glUniform4fv(Find(name), count, &values->x); }

 private:
  GLint Find(const char* name);

  GLuint _id;
  std::map<const char*, GLint> _locations;
};

}  // namespace squeeze::gl
