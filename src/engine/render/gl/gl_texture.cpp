/*
 * Allocates a texture of fixed size, fills it from an image and binds it for drawing. Uploading
 * goes through unit 0 and replaces what was bound there.
 */
#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/image.h"

namespace engine {

GlTexture::GlTexture(int width, int height) : width(width), height(height) {
    glGenTextures(1, &name);
    Bind(0, false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete
    // and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name);
}

void GlTexture::Upload(const Image& image, bool withMipmaps) {
    Bind(0, false);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // Made here rather than by the device, which in software compiles shaders for it: a tenth of a second for the
    // first texture.
    const Image* larger = &image;
    Image level;
    // Goes on until both sides are 1, because a mipmapping filter needs the whole chain of levels.
    for (int index = 1; withMipmaps && (larger->Width() > 1 || larger->Height() > 1); ++index) {
        // From the second round on, `larger` points at `level` itself; the half is computed before
        // it replaces its source.
        level = larger->Halved();
        larger = &level;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlTexture::Bind(int unit, bool tiled) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint wrap = tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Wrapping belongs to the texture, not to the unit, so each bind sets it anew and the latest
    // one holds for every unit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
