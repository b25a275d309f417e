#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_program.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".glsl";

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
    // The variants differ only in constants, so if one compiles, all do.
    if (Window::Draws()) Compile({});
}

}  // namespace engine
