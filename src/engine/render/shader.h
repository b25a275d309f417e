#pragma once

#include <map>
#include <memory>

#include "engine/content/asset.h"
#include "engine/render/shader_code.h"

namespace engine {

class GlProgram;

/// A file in content/shaders/.
class Shader : public Asset {
public:
    /// One variant on the device, with where its uniforms lie.
    struct Compiled {
        std::unique_ptr<GlProgram> program;
        int toClip = -1;
        int clipEdges = -1;
        int clipFade = -1;
        /// By property index.
        List<int> values;
    };

    static void Describe(Type<Shader>& type);

    /// "Unlit/Texture" is shaders/Unlit/Texture.glsl. Throws when it is missing or broken.
    static Ref<Shader> Find(std::string_view name);

    Shader();
    ~Shader() override;

    const ShaderCode& Code() const { return code; }
    /// For the painter. Compiles the variant on first use.
    const Compiled& Compile(ShaderVariant variant);

    void Decode(std::string_view bytes) override;

private:
    ShaderCode code;
    std::map<ShaderVariant, Compiled> variants;
};

}  // namespace engine
