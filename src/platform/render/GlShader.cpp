/*
 * Turns a vertex and a fragment body into one linked program and sets its uniforms. The
 * constructor puts the same preamble before both bodies, compiles each and links them; program_ is
 * set only after a successful link, so it stays 0 on any failure. The Set overloads go through
 * Location, which remembers each name's location, and they write to the program in use, so Use
 * must come first.
 */
#include "platform/render/GlShader.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        DebugLog("GlShader '" + name + "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 " shader does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

std::string GlShader::Preamble(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
              : "#version 330 core\n";
}

GlShader::GlShader(const std::string& name, const char* vertexBody, const char* fragmentBody,
                   bool es)
    : name_(name) {
    const std::string pre = Preamble(es);
    GLuint vs = Compile(name, GL_VERTEX_SHADER, pre + vertexBody);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, pre + fragmentBody);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them when the program goes,
    // also after a failed link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        DebugLog("GlShader '" + name + "': does not link: " + log);
        glDeleteProgram(p);
        return;
    }
    program_ = p;
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

GLint GlShader::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // An unknown or optimised-out name gives -1, which is cached too; glUniform calls silently
    // ignore that location.
    const GLint loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void GlShader::Set(const char* uniform, const Vec4& v) {
    glUniform4f(Location(uniform), v.x, v.y, v.z, v.w);
}
void GlShader::Set(const char* uniform, const Mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
void GlShader::Set(const char* uniform, const glm::mat3& m) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
void GlShader::Set(const char* uniform, const Mat4* m, int count) {
    // With count 0 there may be no m[0] to take the address of, so nothing is set.
    if (count > 0) glUniformMatrix4fv(Location(uniform), count, GL_FALSE, glm::value_ptr(m[0]));
}
void GlShader::Set(const char* uniform, const glm::mat3* m, int count) {
    if (count > 0) glUniformMatrix3fv(Location(uniform), count, GL_FALSE, glm::value_ptr(m[0]));
}

}  // namespace platform
