#include "engine/render/vector/picture.h"

#include "engine/content/type.h"
#include "engine/render/vector/svg/svg_reader.h"

namespace engine {

RUVEK_REGISTER(Picture);

void Picture::Describe(Type<Picture>& type) {
    type.FileExtension(".svg");
}

void Picture::Decode(std::string_view bytes) {
    artwork = ReadSvg(bytes, Label());
    cache = {};
}

const Geometry& Picture::GeometryFor(float pixelsPerUnit) const {
    // The window leaves room for the soft edge of shapes that touch the frame.
    constexpr float kMargin = 0.25f;
    return cache.For(artwork, artwork.frame.Grown(kMargin * Length(artwork.frame.Size())), pixelsPerUnit);
}

}  // namespace engine
