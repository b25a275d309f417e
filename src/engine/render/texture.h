#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/render/image.h"

namespace engine {

class GlTexture;

/// A picture that materials sample, from a PNG or JPEG file or made by code. Its pixels stay readable.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    static Ref<Texture> Create(Image image, std::string name = {});

    Texture();
    ~Texture() override;

    virtual int Width() const { return image.Width(); }
    virtual int Height() const { return image.Height(); }
    Vec2 Size() const { return {Width(), Height()}; }

    virtual const Image& Pixels() { return image; }
    /// For changing or replacing the pixels; the next draw shows them. Ask again for each change.
    Image& Edit();

    void Decode(std::string_view bytes) override;

    /// For the painter. Null when there are no pixels.
    virtual GlTexture* OnDevice();

private:
    Image image;
    bool fromFile = false;
    bool changed = false;
    std::unique_ptr<GlTexture> uploaded;
};

}  // namespace engine
