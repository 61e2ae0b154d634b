// A linked GLSL program. Sources are written once for both OpenGL 3.3 core
// and OpenGL ES 3.0; the version line is added here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ShaderProgram {
 public:
  // nullptr, with the compiler's or linker's log in why, on failure.
  static std::unique_ptr<ShaderProgram> Build(std::string_view vertexBody, std::string_view fragmentBody,
                                              std::string& why);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  int Uniform(const char* name) const;  // -1 when the program has none of that name
  unsigned id() const { return program_; }

 private:
  explicit ShaderProgram(unsigned program) : program_(program) {}
  unsigned program_;
};

}  // namespace engine
