#include "engine/render/gl/gl_stream.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

void DeclareInput(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(GlVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlStream::GlStream() {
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
}

}  // namespace engine
