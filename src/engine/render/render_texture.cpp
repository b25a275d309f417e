/*
 * Holds a surface to draw on that is made only when first needed, and gives its picture out as a
 * texture or reads it back as an image.
 */
#include "engine/render/render_texture.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_surface.h"

namespace engine {

RUVEK_REGISTER(RenderTexture);

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>();
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int samples) {
    const Ref<RenderTexture> texture = Assets::Create<RenderTexture>();
    texture->width = std::max(width, 1);
    texture->height = std::max(height, 1);
    texture->samples = std::max(samples, 1);
    return texture;
}

RenderTexture::RenderTexture() = default;
// Stands where GlSurface is a complete type, as destroying the surface requires.
RenderTexture::~RenderTexture() = default;

const Image& RenderTexture::Pixels() {
    // Without drawing, a blank image of the same size is given and no surface is made.
    return Edit() = Window::Draws() ? GlSurface::Read(&Surface(), width, height) : Image(width, height);
}

GlTexture* RenderTexture::OnDevice() {
    return &Surface().Picture();
}

GlSurface& RenderTexture::Surface() {
    if (!surface) surface = std::make_unique<GlSurface>(width, height, samples);
    return *surface;
}

}  // namespace engine
