/*
 * Keeps a picture in memory and uploads it when the device texture is asked for after a change.
 * Create and Decode both replace the pixels through Edit, which sets the mark that OnDevice
 * clears.
 */
#include "engine/render/texture.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/render/gl/gl_texture.h"

namespace engine {

RUVEK_REGISTER(Texture);

void Texture::Describe(Type<Texture>& type) {
    type.FileExtension(".png").FileExtension(".jpg");
}

Ref<Texture> Texture::Create(Image image, std::string name) {
    const Ref<Texture> texture = Assets::Create<Texture>(std::move(name));
    texture->Edit() = std::move(image);
    return texture;
}

Texture::Texture() = default;
Texture::~Texture() = default;

// The mark is set when the reference is handed out, not when pixels are written, so a reference
// kept past OnDevice does not trigger another upload.
Image& Texture::Edit() {
    changed = true;
    return image;
}

void Texture::Decode(std::string_view bytes) {
    Edit() = Image::Decode(bytes);
    fromFile = true;
}

GlTexture* Texture::OnDevice() {
    if (image.Pixels().empty()) return nullptr;
    if (std::exchange(changed, false)) {
        if (!uploaded || uploaded->Width() != Width() || uploaded->Height() != Height()) {
            uploaded = std::make_unique<GlTexture>(Width(), Height());
        }
        // Pictures from files are often shown small; those made by code change too often to be worth mipmaps.
        uploaded->Upload(image, fromFile);
    }
    return uploaded.get();
}

}  // namespace engine
