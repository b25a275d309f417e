/*
 * Ties the names used in content to the members of a ground style and its parts. The style's lists
 * hold the strata, bands and scatters, each of which describes its own fields. No values are
 * checked here; the limits are applied where the values are used.
 */
#include "engine/render/vector/terrain/terrain_style.h"

#include "engine/content/type.h"
#include "engine/render/vector/picture.h"

namespace engine {

RUVEK_REGISTER(TerrainStyle);

// The strings stand apart from the member names, so renaming a member does not rename its field in
// content.
void TerrainBand::Describe(Type<TerrainBand>& type) {
    type.Field("color", &TerrainBand::color)
        .Field("thickness", &TerrainBand::thickness)
        .Field("rise", &TerrainBand::rise)
        .Field("overhang", &TerrainBand::overhang)
        .Field("hem", &TerrainBand::hem)
        .Field("hemWidth", &TerrainBand::hemWidth)
        .Field("hemDepth", &TerrainBand::hemDepth)
        .Field("irregularity", &TerrainBand::irregularity)
        .Field("shadow", &TerrainBand::shadow)
        .Field("shadowDrop", &TerrainBand::shadowDrop);
}

void TerrainStratum::Describe(Type<TerrainStratum>& type) {
    type.Field("color", &TerrainStratum::color)
        .Field("depth", &TerrainStratum::depth)
        .Field("thickness", &TerrainStratum::thickness)
        .Field("wave", &TerrainStratum::wave)
        .Field("wavelength", &TerrainStratum::wavelength);
}

// A spacing below 0.05 is accepted here, but ScatterProps raises it to that. PropAt draws from
// scale and depth as ranges, least first.
void TerrainScatter::Describe(Type<TerrainScatter>& type) {
    type.Field("pictures", &TerrainScatter::pictures)
        .Field("place", &TerrainScatter::place)
        .Field("spacing", &TerrainScatter::spacing)
        .Field("scale", &TerrainScatter::scale)
        .Field("depth", &TerrainScatter::depth)
        .Field("lean", &TerrainScatter::lean)
        .Field("turn", &TerrainScatter::turn)
        .Field("mirror", &TerrainScatter::mirror);
}

// Ledges treats a steepest above 85 as 85. The order of scatter matters for buried props, as
// earlier ones take their room first.
void TerrainStyle::Describe(Type<TerrainStyle>& type) {
    type.Field("top", &TerrainStyle::top)
        .Field("bottom", &TerrainStyle::bottom)
        .Field("steepest", &TerrainStyle::steepest)
        .Field("strata", &TerrainStyle::strata)
        .Field("bands", &TerrainStyle::bands)
        .Field("scatter", &TerrainStyle::scatter);
}

}  // namespace engine
