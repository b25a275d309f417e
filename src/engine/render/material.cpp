/*
 * Keeps a shader together with the values and textures set for its properties. Reading a value
 * falls back from the material's own entry to the shader's initial value and then to zero, while
 * setters write entries without asking the shader. Values read from content are held to more:
 * `CheckContent` refuses names the shader lacks.
 */
#include "engine/render/material.h"

#include "engine/content/assets.h"
#include "engine/content/reader.h"
#include "engine/content/type.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Static<Ref<Material>> defaultMaterial;

/// Like `map[key]`, but makes no string for a key that is there.
template <class Map>
auto& Entry(Map& map, std::string_view key) {
    // The maps compare with `std::less<>`, so a `string_view` can be looked up without a copy.
    const auto found = map.find(key);
    return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace

RUVEK_REGISTER(Material);

void Material::Describe(Type<Material>& type) {
    // The shader goes through its setter, so that loading a name also finds the shader.
    type.Property(
            "shader", [](Material& material) { return material.shaderName; }, &Material::SetShader)
        .Field("values", &Material::values)
        .Field("textures", &Material::textures)
        .Field("tiled", &Material::tiled);
}

Ref<Material> Material::Create(std::string_view shaderName) {
    const Ref<Material> material = Assets::Create<Material>(std::string(shaderName));
    // The shader's name doubles as the asset's name and is read back from there.
    material->SetShader(material->Name());
    return material;
}

Material& Material::Default() {
    // Made when first asked for, then shared.
    if (!*defaultMaterial) defaultMaterial = Create();
    return **defaultMaterial;
}

Shader& Material::GetShader() {
    // Still empty when `SetShader` was never called, in which case `shaderName` is the default
    // one.
    if (!shader) shader = Shader::Find(shaderName);
    return *shader;
}

void Material::SetShader(const std::string& name) {
    // Looked up before anything changes, so an unknown name throws and leaves the material as it
    // was.
    shader = Shader::Find(name);
    shaderName = name;
}

bool Material::HasProperty(std::string_view property) {
    return GetShader().Code().IndexOf(property) >= 0;
}

Vec4 Material::GetVector(std::string_view property) {
    if (const auto found = values.find(property); found != values.end()) return found->second.value;
    const ShaderCode& code = GetShader().Code();
    const int index = code.IndexOf(property);
    return index >= 0 ? code.Properties()[index].initial : Vec4(0);
}

void Material::SetVector(std::string_view property, Vec4 value) {
    Entry(values, property).value = value;
}

Color Material::GetColor(std::string_view property) {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    const auto found = textures.find(property);
    // Null for a texture that was never set; the shader is not asked.
    return found != textures.end() ? found->second : nullptr;
}

void Material::SetTexture(std::string_view property, const Ref<Texture>& texture) {
    Entry(textures, property) = texture;
}

Vec2 Material::GetTextureOffset(std::string_view property) {
    const Vec4 place = GetVector(property);
    return {place.z, place.w};
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    // Keeps the scale in x and y and replaces z and w: (2, 2, 0, 0) with the offset (0.5, 0)
    // becomes (2, 2, 0.5, 0). If nothing was set yet, the scale comes from the shader's initial
    // value.
    SetVector(property, Vec4(Vec2(GetVector(property)), offset));
}

void Material::CheckContent() {
    const auto check = [this](const auto& map) {
        for (const auto& [property, value] : map) {
            if (HasProperty(property)) continue;
            throw std::runtime_error(fmt::format("the shader {} has no property {}", shaderName, property));
        }
    };
    check(values);
    check(textures);
}

void Material::Setting::Read(const Data& data, Reader& reader) {
    if (data.IsList()) {
        reader.Read(data, value);
    } else if (const auto color = ParseColor(data.AsText())) {
        value = {color->r, color->g, color->b, color->a};
    } else {
        // One number fills all four components, as in `SetNumber`, so 0.5 becomes (0.5, 0.5, 0.5,
        // 0.5).
        value = Vec4(data.AsFloat());
    }
}

}  // namespace engine
