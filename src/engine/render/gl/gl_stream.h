#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

enum class Primitive { Triangles, Lines };

/// Its members are the vertex stage's inputs 0 to 3.
struct GlVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
    Vec2 uv2;
};

/// The one pair of buffers that every batch goes through.
class GlStream {
public:
    GlStream();
    GlStream(const GlStream&) = delete;
    ~GlStream();

    /// One draw call with the program and the state that are set.
    void Draw(Primitive primitive, std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);

private:
    /// Puts `bytes` into the buffer bound to `target`, whose storage holds `capacity` bytes.
    void Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& capacity) const;

    unsigned layout = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
    bool inSoftware;
    std::size_t indicesWaiting = 0;
};

}  // namespace engine
