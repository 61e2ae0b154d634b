/*
 * Builds GLSL programs from versionless source bodies. Build compiles both stages through Compile,
 * links them and hands the program to an object that deletes it on destruction; a failed step
 * cleans up and leaves its log in why.
 */
#include "platform/render/gpu/ShaderProgram.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

// Desktop GL takes the core version line; a phone build would put
// "#version 300 es" and a default precision here instead.
std::string WithVersion(std::string_view body) {
  // GLSL wants the version line before any code, so bodies must not carry their own.
  if (epoxy_is_desktop_gl()) return "#version 330 core\n" + std::string(body);
  return "#version 300 es\nprecision mediump float;\n" + std::string(body);
}

// Returns 0 on failure, which GL never uses as a shader name.
GLuint Compile(GLenum stage, std::string_view body, std::string& why) {
  const std::string source = WithVersion(body);
  const char* text = source.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  why = log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view vertexBody, std::string_view fragmentBody,
                                                    std::string& why) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, why);
  // Skipped after a vertex failure, so why keeps the vertex log.
  GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentBody, why) : 0;
  if (!fragment) {
    if (vertex) glDeleteShader(vertex);
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are merely marked here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    why = log;
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Use() const { glUseProgram(program_); }

// Asks GL on each call; nothing is cached.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
