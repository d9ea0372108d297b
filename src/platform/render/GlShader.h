#pragma once
// A linked GL program. Shader sources are written once in the GLSL subset shared by
// "#version 330 core" and "#version 300 es"; the header line (and the ES precision line) is
// prepended for the context in use, so the same source runs on desktop and on phones.
//
// Subset rules: explicit attribute locations, in/out (no attribute/varying), texture() only,
// one fragment output, no integer-texture or geometry features, sampler units bound by glUniform1i.

#include "platform/render/GlApi.h"

#include <string>
#include <unordered_map>

#include "platform/core/Math.h"

namespace platform {

class GlShader {
  public:
    // Compiles and links; on failure logs the stage, the shader's name and the driver's message,
    // and valid() is false (drawing with it is skipped).
    GlShader(const std::string& name, const char* vertexBody, const char* fragmentBody, bool es);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    static std::string Preamble(bool es);

    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, const Vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const Vec3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, const Vec4& v);
    void Set(const char* uniform, const Mat4& m);
    void Set(const char* uniform, const glm::mat3& m);
    // count elements of a uniform array, from its first.
    void Set(const char* uniform, const Mat4* m, int count);
    void Set(const char* uniform, const glm::mat3* m, int count);

  private:
    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform
