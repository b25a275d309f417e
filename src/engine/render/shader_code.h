#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/math/vector.h"

namespace engine {

enum class Blend { Alpha, Add, Multiply, Opaque };

/// A value that materials give to a shader.
struct ShaderProperty {
    enum class Kind { Number, Vector, Texture };

    std::string name;
    Kind kind = Kind::Vector;
    /// For a texture, its scale and offset.
    Vec4 initial;
};

/// One compiled form of a shader. Leaving out what a batch does not use is what keeps a software rasteriser fast.
struct ShaderVariant {
    int pass = 0;
    /// A bit for each property, by index, that has a texture.
    unsigned textures = 0;
    bool fadesAtClip = false;
    bool shapesMask = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The text of a shader file, understood. docs/content/drawing.md describes the format.
class ShaderCode {
public:
    static constexpr int kMaxProperties = 16;

    ShaderCode() = default;
    /// Throws, naming the line, if a declaration makes no sense. The rest is left to the device's compiler.
    explicit ShaderCode(const std::string& text);

    const List<ShaderProperty>& Properties() const { return properties; }
    /// -1 if there is no such property.
    int IndexOf(std::string_view property) const;
    Blend Blending() const { return blend; }
    /// Whether it draws a pixel fully opaque where the vertex colour is, `_Color` is and no texture is bound.
    bool SolidWhereOpaque() const { return solidWhereOpaque; }
    int PassCount() const { return passCount; }

    static std::string VertexStage();
    std::string FragmentStage(ShaderVariant variant) const;
    /// The uniform that takes a property's value.
    static std::string ValueUniform(const ShaderProperty& property);
    static std::string SamplerUniform(const ShaderProperty& property);

private:
    /// Says whether the line was a declaration.
    bool ReadDeclaration(const std::string& line);
    void ReadPragma(std::istream& words);
    void ReadUniform(std::istream& words);

    List<ShaderProperty> properties;
    Blend blend = Blend::Alpha;
    bool solidWhereOpaque = false;
    int passCount = 1;
    std::string body;
};

}  // namespace engine
