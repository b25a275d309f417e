#pragma once

#include <map>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Data;
class Reader;
class Shader;
class Texture;

inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kTextureProperty = "_MainTex";

/// A shader with values for its properties, shared by everything that names it (`Clone` makes a private one).
/// A property that was never set has the shader's initial value; one the shader lacks is kept and does nothing.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Throws when there is no such shader.
    static Ref<Material> Create(std::string_view shaderName = kDefaultShader);
    /// What draws without a material: the vertex colours times the texture, blended by alpha.
    static Material& Default();

    Shader& GetShader();
    void SetShader(const std::string& name);
    bool HasProperty(std::string_view property);

    void SetNumber(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    Vec4 GetVector(std::string_view property);
    void SetVector(std::string_view property, Vec4 value);
    Color GetColor(std::string_view property);
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }

    Ref<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, const Ref<Texture>& texture);
    /// Added to the coordinates at which that texture is sampled.
    Vec2 GetTextureOffset(std::string_view property);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    Color MainColor() { return GetColor(kColorProperty); }
    void SetMainColor(Color color) { SetColor(kColorProperty, color); }
    Ref<Texture> MainTexture() const { return GetTexture(kTextureProperty); }
    void SetMainTexture(const Ref<Texture>& texture) { SetTexture(kTextureProperty, texture); }

    void CheckContent() override;

    /// Whether its textures repeat outside 0..1; otherwise their edges go on.
    bool tiled = false;

private:
    static constexpr std::string_view kDefaultShader = "Default";

    /// In content: a number, a colour or four numbers.
    struct Setting {
        void Read(const Data& data, Reader& reader);

        Vec4 value;
    };

    std::string shaderName{kDefaultShader};
    Ref<Shader> shader;
    /// A texture's entry is its scale and offset.
    std::map<std::string, Setting, std::less<>> values;
    std::map<std::string, Ref<Texture>, std::less<>> textures;
};

}  // namespace engine
