/*
 * Compiles two shader stages, links them into a program and owns that program. A failed stage is
 * attached all the same, so that the link fails too and one place handles both kinds of error.
 */
#include "engine/render/gl/gl_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

using LogGetter = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

std::string FirstLine(LogGetter getLog, GLuint object) {
    // GL cuts a longer log to fit and ends it with a zero; the zero fill leaves an empty string if
    // nothing is written.
    std::array<char, 512> buffer{};
    getLog(object, buffer.size(), nullptr, buffer.data());
    const std::string log = buffer.data();
    return log.substr(0, log.find('\n'));
}

/// Returns the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    const std::string complaint = compiled ? "" : FirstLine(glGetShaderInfoLog, stage);
    glAttachShader(program, stage);
    // GL only marks an attached shader for deletion, so it lives until the program goes.
    glDeleteShader(stage);
    return complaint;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
    std::string complaint = AttachStage(name, GL_VERTEX_SHADER, vertexSource);
    complaint += AttachStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;

    // The linker's log is used only when neither stage complained, since a stage's own message is
    // closer to the cause.
    if (complaint.empty()) complaint = FirstLine(glGetProgramInfoLog, name);
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here.
    glDeleteProgram(name);
    throw std::runtime_error(complaint);
}

GlProgram::~GlProgram() {
    glDeleteProgram(name);
}

void GlProgram::Use() const {
    glUseProgram(name);
}

int GlProgram::Locate(const std::string& uniform) const {
    return glGetUniformLocation(name, uniform.c_str());
}

}  // namespace engine
