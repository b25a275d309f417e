#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct Data;
class Reader;

inline constexpr int kLayerCount = 32;

/// The number that content/layers.yaml gives this layer, or -1.
int FindLayer(std::string_view name);
/// Reads a layer's name or number; throws when there is no such layer.
int ReadLayer(const Data& data);

/// A set of layers. In content: a layer, a list of layers, `all`, or `{except: [...]}`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    /// Just this layer; nothing for -1.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Data& data, Reader& reader);

    std::uint32_t bits = 0;
};

}  // namespace engine
