#pragma once

#include <string>

namespace engine {

/// A linked pair of shader stages.
class GlProgram {
public:
    /// Throws with the compiler's message.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    /// -1 for a uniform that the program does not use; setting that does nothing.
    int Locate(const std::string& uniform) const;

private:
    unsigned name;
};

}  // namespace engine
