#include "engine/render/shader_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using Kind = ShaderProperty::Kind;

constexpr std::string_view kVertexStage = R"(#version 300 es
uniform mat4 toClip;
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexUv2;
out vec4 color;
out vec2 uv;
out vec2 uv2;
void main() {
    color = vertexColor;
    uv = vertexUv;
    uv2 = vertexUv2;
    gl_Position = toClip * vec4(vertexPosition, 1);
}
)";

// Sample gives white for a texture that is not bound, so multiplying by the result changes
// nothing.
constexpr std::string_view kFragmentStart = R"(#version 300 es
precision highp float;
in vec4 color;
in vec2 uv;
in vec2 uv2;
out vec4 fragment;
uniform vec4 clipEdges;
uniform vec4 clipFade;
bool Has(sampler2D pixels, vec4 place, bool there) { return there; }
vec4 Place(sampler2D pixels, vec4 place, bool there) { return place; }
vec4 Sample(sampler2D pixels, vec4 place, bool there, vec2 at) {
    return there ? texture(pixels, at * place.xy + place.zw) : vec4(1);
}
)";

// The order matters: the fade lowers alpha before the mask tests it, and colour is multiplied by
// the final alpha. A pixel 3 inside one edge with a fade of 6 keeps half its alpha. The floor of
// 0.001 turns a fade of 0 into a hard edge instead of a division by zero.
constexpr std::string_view kFragmentEnd = R"(
void main() {
    fragment = Shade();
    if (FADES_AT_CLIP) {
        vec4 inside = vec4(gl_FragCoord.xy - clipEdges.xy, clipEdges.zw - gl_FragCoord.xy);
        vec4 fade = clamp(inside / max(clipFade, 0.001), 0.0, 1.0);
        fragment.a *= fade.x * fade.y * fade.z * fade.w;
    }
    if (SHAPES_MASK && fragment.a < 0.5) discard;
    if (MULTIPLIES) fragment.rgb *= fragment.a;
}
)";

template <class T>
T ReadChoice(std::istream& words, const std::map<std::string, T>& choices, std::string_view what) {
    std::string word;
    words >> word;
    const auto found = choices.find(word);
    if (found == choices.end()) throw std::runtime_error(fmt::format("'{}' is no {}", word, what));
    return found->second;
}

/// Reads the "vec4 1 1 1 1" that is left of "= vec4(1, 1, 1, 1);". As in GLSL, one number stands for all four.
Vec4 ReadInitial(std::istream& words, Kind kind) {
    std::string constructor;
    if (kind == Kind::Vector) words >> constructor;
    List<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    // The loop above ends on the first failed read; only eof tells that the text ran out rather
    // than held something that is no number. No number at all gives zero.
    if (words.eof() && numbers.Count() <= 1) return Vec4(numbers.empty() ? 0 : numbers[0]);
    if (words.eof() && numbers.Count() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
    throw std::runtime_error("an initial value is one number or four");
}

// A bound texture `_Main` becomes the uniforms `pixels_Main` and `place_Main`, and a macro that
// turns `Sample(_Main, uv)` into `Sample(pixels_Main, place_Main, true, uv)`.
std::string Declare(const ShaderProperty& property, bool hasTexture) {
    if (property.kind != Kind::Texture) {
        return fmt::format("uniform {} {};\n", property.kind == Kind::Number ? "float" : "vec4", property.name);
    }
    // A texture's name stands for the three arguments that Has, Place and Sample begin with.
    return fmt::format("uniform sampler2D {1}; uniform vec4 {2};\n#define {0} {1}, {2}, {3}\n", property.name,
                       ShaderCode::SamplerUniform(property), ShaderCode::ValueUniform(property), hasTexture);
}

}  // namespace

ShaderCode::ShaderCode(const std::string& text) {
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            // A declaration leaves an empty line behind, so that the body keeps the file's line
            // numbers.
            if (!ReadDeclaration(line)) body += line;
            body += '\n';
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    if (body.find("Shade(") == std::string::npos) throw std::runtime_error("there is no Shade function");
}

int ShaderCode::IndexOf(std::string_view property) const {
    const auto found = std::ranges::find(properties, property, &ShaderProperty::name);
    return found == properties.end() ? -1 : static_cast<int>(found - properties.begin());
}

std::string ShaderCode::VertexStage() {
    return std::string(kVertexStage);
}

std::string ShaderCode::FragmentStage(ShaderVariant variant) const {
    std::string stage(kFragmentStart);
    stage += fmt::format("const int PASS = {};\n", variant.pass);
    stage += fmt::format("const bool FADES_AT_CLIP = {}, SHAPES_MASK = {}, MULTIPLIES = {};\n", variant.fadesAtClip,
                         variant.shapesMask, blend == Blend::Multiply);
    for (int i = 0; i < properties.Count(); ++i) stage += Declare(properties[i], variant.textures & (1u << i));
    // The directive restarts the count, so the compiler's line numbers are those of the shader
    // file.
    return fmt::format("{}#line 1\n{}{}", stage, body, kFragmentEnd);
}

std::string ShaderCode::ValueUniform(const ShaderProperty& property) {
    // The macro from Declare takes a texture's own name, so its scale and offset need another.
    return property.kind == Kind::Texture ? "place" + property.name : property.name;
}

std::string ShaderCode::SamplerUniform(const ShaderProperty& property) {
    return "pixels" + property.name;
}

bool ShaderCode::ReadDeclaration(const std::string& line) {
    // With the punctuation blanked, `uniform vec4 _Color = vec4(1, 1, 1, 1);` reads as the words
    // "uniform vec4 _Color vec4 1 1 1 1".
    std::string plain = line.substr(0, line.find("//"));
    std::ranges::replace_if(
        plain, [](char c) { return std::string_view("=(,);").find(c) != std::string_view::npos; }, ' ');
    std::istringstream words(plain);
    std::string keyword;
    words >> keyword;
    if (keyword == "#pragma") {
        ReadPragma(words);
    } else if (keyword == "uniform") {
        ReadUniform(words);
    } else {
        return false;
    }
    return true;
}

void ShaderCode::ReadPragma(std::istream& words) {
    std::string setting;
    words >> setting;
    if (setting == "blend") {
        blend = ReadChoice<Blend>(
            words,
            {{"alpha", Blend::Alpha}, {"add", Blend::Add}, {"multiply", Blend::Multiply}, {"opaque", Blend::Opaque}},
            "way to blend");
    } else if (setting == "solid") {
        solidWhereOpaque = true;
    } else if (setting != "passes" || !(words >> passCount) || passCount < 1) {
        // Reached for an unknown setting, and for 'passes' when its count is unreadable or below
        // 1. The condition itself stores the count.
        throw std::runtime_error("a pragma is 'blend' with a way to blend, 'passes' with a count, or 'solid'");
    }
}

void ShaderCode::ReadUniform(std::istream& words) {
    // The limit also keeps every index within the bits of ShaderVariant::textures.
    if (properties.Count() == kMaxProperties) throw std::runtime_error("too many uniforms");
    ShaderProperty& property = properties.emplace_back();
    property.kind = ReadChoice<Kind>(
        words, {{"float", Kind::Number}, {"vec4", Kind::Vector}, {"sampler2D", Kind::Texture}}, "type for a uniform");
    words >> property.name;
    // A texture starts with scale 1 and offset 0, and nothing after its name is read.
    property.initial = property.kind == Kind::Texture ? Vec4(1, 1, 0, 0) : ReadInitial(words, property.kind);
}

}  // namespace engine
