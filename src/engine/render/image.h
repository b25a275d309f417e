#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Pixels in memory, the bottom row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Takes the bytes of a PNG or JPEG file; throws if they are neither.
    static Image Decode(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// Throws outside the image.
    Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    /// A blend of the four pixels around `uv`, where (0, 0) is the bottom left corner and (1, 1) the top right.
    Color Sample(Vec2 uv) const;

    /// Half as wide and as high, at least 1 by 1, each pixel the mean of the up to four that it covers.
    Image Halved() const;

    /// Copies `source` in with its bottom left corner at (x, y), leaving out what does not fit.
    void Paste(const Image& source, int x, int y);

    // These throw for an image without pixels.
    std::vector<std::uint8_t> EncodePng() const;
    /// `quality` is from 1 to 100.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

    // These throw, naming the file, if it cannot be written.
    void WritePng(const std::filesystem::path& file) const;
    void WriteJpeg(const std::filesystem::path& file, int quality) const;

private:
    std::size_t IndexOf(int x, int y) const;
    Image UpsideDown() const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace engine
