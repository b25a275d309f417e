#pragma once

namespace engine {

class Image;

/// Pixels on the graphics device, filtered bilinearly. Like all of this folder, it needs the window's context.
class GlTexture {
public:
    GlTexture(int width, int height);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Name() const { return name; }

    /// `image` has this texture's size.
    void Upload(const Image& image, bool withMipmaps);
    void Bind(int unit, bool tiled) const;

private:
    int width;
    int height;
    unsigned name = 0;
};

}  // namespace engine
