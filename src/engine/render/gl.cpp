/*
 * Uploads pictures and meshes and builds shader programs on the current GL context. The functions
 * work through GL's bindings and leave them changed, so callers can depend on what stays bound:
 * the new texture after Upload, the two buffers and the attributes of the vertex array after
 * UploadMesh. Shaders that do not compile or link throw with GL's log, while a picture that is too
 * large is only reported.
 */
#include "engine/render/gl.h"

#include "engine/base/fault.h"

namespace squeeze::gl {
namespace {

void AttachShader(GLuint program, GLenum type, const std::string& source) {
  // GLSL ES wants the version ahead of everything else, so the shared opening goes in as a first
  // piece.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw Fault("a shader does not compile: {}", log);
}

}  // namespace

Texture Upload(const Image& image, GLenum wrap) {
  // GL would keep such a texture empty and draw it black: say so instead.
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (image.size.x > largest || image.size.y > largest)
    ReportFault(fmt::format("a picture of {} x {} is larger than GL's textures, {} x {}", image.size.x,
                            image.size.y, largest, largest));
  Texture texture;
  Bind(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // GL's default filter reads mipmaps, and without them the texture would count as incomplete and
  // draw black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

void Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void DescribeVertices(size_t stride, std::initializer_list<Attribute> attributes) {
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Everything but floats is normalised: a colour byte of 255 arrives in the shader as 1.0.
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          stride, reinterpret_cast<const void*>(attribute.offset));
  }
}

void UploadMesh(const Mesh& mesh, GLuint vertices, GLuint indices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
               GL_STATIC_DRAW);
  DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                    {3, GL_FLOAT, offsetof(Vertex, normal)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : _id(glCreateProgram()) {
  AttachShader(_id, GL_VERTEX_SHADER, vertexSource);
  AttachShader(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[1024] = "";
  glGetProgramInfoLog(_id, sizeof log, nullptr, log);
  throw Fault("shaders do not link: {}", log);
}

GLint Program::Find(const char* name) {
  // Keyed by the literal's address, not its text, so equal names at two addresses just take two
  // entries. A name that GL does not know is kept as -1, which glUniform ignores.
  const auto [entry, isNew] = _locations.try_emplace(name);
  if (isNew) entry->second = glGetUniformLocation(_id, name);
  return entry->second;
}

}  // namespace squeeze::gl
