/*
 * Holds pixels in memory and turns them from and into PNG and JPEG data. Rows are stored bottom
 * first while the files have the top row first, so decoding and encoding both pass through
 * `UpsideDown`. Access by coordinates goes through `IndexOf`, which throws outside the image. The
 * file writers encode to memory first, so an image that cannot be encoded never touches the file.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Asked of stb too, whatever the file holds, so that its pixels match `Color32` byte for byte and
// can be copied whole.
constexpr int kChannels = sizeof(Color32);

// Called by stb for each piece of output; `bytes` is the context pointer given to the writer.
void Append(void* bytes, void* data, int size) {
    const std::span added(static_cast<const std::uint8_t*>(data), size);
    auto& all = *static_cast<Bytes*>(bytes);
    all.insert(all.end(), added.begin(), added.end());
}

/// Runs one of stb's writers, which takes the buffer to append to and says whether it worked.
template <class Writer>
Bytes Encode(const Image& image, Writer write) {
    Bytes bytes;
    // Emptiness is tested first, so the writer never sees an image without pixels.
    if (image.Pixels().empty() || !write(&bytes)) {
        throw std::runtime_error(fmt::format("cannot encode an image of {}x{}", image.Width(), image.Height()));
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing writes out what is still buffered, so the test below also notices a failure there,
    // as well as one in opening.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot write the image", file.string()));
}

}  // namespace

// Negative sizes count as 0. `this->` picks the limited members over the parameters of the same
// names, and the cast keeps a large product from overflowing `int`.
Image::Image(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

Image Image::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The owner frees stb's buffer on every way out, also when a later step throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free);
    if (!data) throw std::runtime_error("not a readable PNG or JPEG image");

    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), data.get(), image.Pixels().size_bytes());
    return image.UpsideDown();
}

Color Image::Sample(Vec2 uv) const {
    const Vec2 last(width - 1, height - 1);
    // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, an even blend of columns
    // 1 and 2, while u = 0 gives -0.5 and is held at column 0.
    const Vec2 point = glm::max(glm::min(uv * Vec2(width, height) - 0.5f, last), Vec2(0));
    const glm::ivec2 low(point);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const Vec2 t = point - Vec2(low);
    const auto row = [&](int y) { return Mix(ToColor(At(low.x, y)), ToColor(At(high.x, y)), t.x); };
    return Mix(row(low.y), row(high.y), t.y);
}

Image Image::Halved() const {
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Of 5 columns, the results take 0 and 1, then 2 and 3, and the last is left out. With
            // a single column the same one counts twice, which keeps the divisor at 4.
            const std::array<int, 2> columns{2 * x, std::min(2 * x + 1, width - 1)};
            const std::array<int, 2> rows{2 * y, std::min(2 * y + 1, height - 1)};
            std::array<int, 4> sum{};
            for (const int row : rows) {
                for (const int column : columns) {
                    const Color32 pixel = At(column, row);
                    sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
                }
            }
            // Adding 2 rounds to the nearest: a sum of 6 gives 2, a sum of 5 gives 1.
            const auto mean = [&](int channel) { return static_cast<std::uint8_t>((sum[channel] + 2) / 4); };
            half.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return half;
}

void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    // What sticks out on either side is cut. Into a width of 10, a source 4 wide at x = -1 copies
    // 3 pixels from its column 1, and at x = 8 it copies 2.
    const int count = std::min(x + source.width, width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.pixels[source.IndexOf(left - x, row - y)], count, &At(left, row));
    }
}

Bytes Image::EncodePng() const {
    return Encode(*this, [this](Bytes* bytes) {
        // The turned copy lives until the call returns, so its pointer holds. A stride of 0 means
        // rows without gaps.
        return stbi_write_png_to_func(Append, bytes, width, height, kChannels, UpsideDown().pixels.data(), 0);
    });
}

Bytes Image::EncodeJpeg(int quality) const {
    return Encode(*this, [&](Bytes* bytes) {
        // JPEG has no alpha, and stb ignores that channel.
        return stbi_write_jpg_to_func(Append, bytes, width, height, kChannels, UpsideDown().pixels.data(), quality);
    });
}

void Image::WritePng(const std::filesystem::path& file) const {
    WriteFile(file, EncodePng());
}

void Image::WriteJpeg(const std::filesystem::path& file, int quality) const {
    WriteFile(file, EncodeJpeg(quality));
}

std::size_t Image::IndexOf(int x, int y) const {
    // Both coordinates are tested, since too large an x would otherwise land in the next row.
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside an image of {}x{}", x, y, width, height));
    }
    return static_cast<std::size_t>(y) * width + x;
}

Image Image::UpsideDown() const {
    Image turned(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&pixels[IndexOf(0, y)], width, &turned.At(0, height - 1 - y));
    return turned;
}

}  // namespace engine
