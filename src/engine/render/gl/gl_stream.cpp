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

void GlStream::Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& capacity) const {
    const auto size = static_cast<GLsizeiptr>(bytes.size());
    // A device would have to finish the previous batch before its storage could be written again, so it gets fresh
    // storage each time. In software the vertices have been read by the time a draw call returns, and fresh storage
    // would cost an allocation, and for a large batch a mapping of new pages, every time.
    if (inSoftware && bytes.size() <= capacity) return glBufferSubData(target, 0, size, bytes.data());
    glBufferData(target, size, bytes.data(), GL_STREAM_DRAW);
    capacity = bytes.size();
}

void GlStream::Draw(Primitive primitive, std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices) {
    Fill(GL_ARRAY_BUFFER, std::as_bytes(vertices), vertexCapacity);
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), indexCapacity);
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
