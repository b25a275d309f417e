#pragma once

#include "engine/render/texture.h"

namespace engine {

class GlSurface;

/// A texture that cameras and blits draw into. It starts transparent.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    /// A size below 1 becomes 1.
    static Ref<RenderTexture> Create(int width, int height, int samples = 1);

    RenderTexture();
    ~RenderTexture() override;

    int Width() const override { return width; }
    int Height() const override { return height; }
    /// As asked for; a device that lacks this count multisamples with the next lower one.
    int Samples() const { return samples; }

    /// Reads the picture back from the device, which is slow.
    const Image& Pixels() override;

    GlTexture* OnDevice() override;
    /// For the painter.
    GlSurface& Surface();

private:
    int width = 1;
    int height = 1;
    int samples = 1;
    std::unique_ptr<GlSurface> surface;
};

}  // namespace engine
