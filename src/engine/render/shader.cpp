#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <regex>

#include "engine/content/assets.h"
#include "engine/content/data.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_program.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".glsl";

/// The compiler counts the lines of the file, since the stage marks where its text begins; it gives them as
/// "0:LINE(COLUMN): error: ..." or "ERROR: 0:LINE: ...".
ContentError Complaint(const std::string& file, const std::string& log) {
    static const std::regex kPlace(R"((?:ERROR: )?\d+:(\d+)(?:\(\d+\))?: *(?:error: *)?(.*))");
    std::smatch place;
    if (!std::regex_search(log, place, kPlace)) return {file, 0, log};
    return {file, std::stoi(place[1]), place[2].str()};
}

}  // namespace

RUVEK_REGISTER(Shader);

void Shader::Describe(Type<Shader>& type) {
    type.FileExtension(kExtension);
}

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>(fmt::format("shaders/{}{}", name, kExtension));
}

Shader::Shader() = default;
Shader::~Shader() = default;

const Shader::Compiled& Shader::Compile(ShaderVariant variant) {
    if (const auto found = variants.find(variant); found != variants.end()) return found->second;

    Compiled compiled{std::make_unique<GlProgram>(ShaderCode::VertexStage(), code.FragmentStage(variant))};
    const GlProgram& program = *compiled.program;
    program.Use();
    compiled.toClip = program.Locate("toClip");
    compiled.clipEdges = program.Locate("clipEdges");
    compiled.clipFade = program.Locate("clipFade");
    for (const ShaderProperty& property : code.Properties()) {
        // A texture's unit is its property's index.
        if (property.kind == ShaderProperty::Kind::Texture) {
            glUniform1i(program.Locate(ShaderCode::SamplerUniform(property)), compiled.values.Count());
        }
        compiled.values.push_back(program.Locate(ShaderCode::ValueUniform(property)));
    }
    return variants[variant] = std::move(compiled);
}

void Shader::Decode(std::string_view bytes) {
    code = ShaderCode(std::string(bytes));
    if (!Window::Draws()) return;
    try {
        // The variants differ only in constants, so if one compiles, all do.
        Compile({});
    } catch (const std::runtime_error& failure) {
        throw Complaint(Path(), failure.what());
    }
}

}  // namespace engine
