#include "engine/render/gl/gl_stream.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kIndicesWorthStarting = 15'000;

bool IsSoftwareRasteriser() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

void DeclareInput(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(GlVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlStream::GlStream() : inSoftware(IsSoftwareRasteriser()) {
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DeclareInput(0, 3, GL_FLOAT, offsetof(GlVertex, position));
    DeclareInput(1, 4, GL_UNSIGNED_BYTE, offsetof(GlVertex, color));
    DeclareInput(2, 2, GL_FLOAT, offsetof(GlVertex, uv));
    DeclareInput(3, 2, GL_FLOAT, offsetof(GlVertex, uv2));
}

GlStream::~GlStream() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &layout);
}

void GlStream::Draw(Primitive primitive, std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices) {
    // Fresh storage each time, so that the device never has to finish the previous batch first.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawRangeElements(primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0, vertices.size() - 1,
                        static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);

    // In software, triangles are sorted into tiles on this thread and filled on the others, which sit idle until a
    // flush. Starting them early nearly halves a heavy frame; a real device would only lose by it.
    indicesWaiting += indices.size();
    if (inSoftware && indicesWaiting >= kIndicesWorthStarting) {
        glFlush();
        indicesWaiting = 0;
    }
}

}  // namespace engine
