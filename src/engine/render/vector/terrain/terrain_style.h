#pragma once

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Picture;

/// A strip such as grass or snow along the edges that face up. Lengths are in world units.
struct TerrainBand {
    static void Describe(Type<TerrainBand>& type);

    /// The shape of the strip's lower edge.
    enum class Hem { Straight, Scallops, Waves, Teeth, Blocks };

    Color color;
    float thickness = 0.12f;
    float rise = 0.015f;     ///< How far it stands above the ground.
    float overhang = 0.06f;  ///< How far its rounded ends reach past the edge.
    Hem hem = Hem::Scallops;
    float hemWidth = 0.3f;
    float hemDepth = 0.11f;
    float irregularity = 0.3f;  ///< From 0, for a hem whose pieces are all alike, to 1.
    Color shadow = kTransparent;
    float shadowDrop = 0.07f;
};

/// A wavy layer inside the ground that loosely follows its top.
struct TerrainStratum {
    static void Describe(Type<TerrainStratum>& type);

    Color color;
    float depth = 1;
    float thickness = 0.35f;
    float wave = 0.15f;
    float wavelength = 2;
};

/// Small pictures strewn over the ground.
struct TerrainScatter {
    static void Describe(Type<TerrainScatter>& type);

    enum class Place {
        Behind,  ///< Standing on top, their feet hidden by the ground.
        Front,   ///< Standing on top, before the bands.
        Buried,  ///< Wholly inside the ground.
    };

    List<Ref<Picture>> pictures;
    Place place = Place::Behind;
    float spacing = 1.5f;      ///< The mean distance from one to the next.
    Vec2 scale{0.8f, 1.2f};    ///< Least and most.
    Vec2 depth{0.02f, 0.02f};  ///< Least and most, from the top down to the pivot.
    float lean = 0.5f;         ///< 0 stands upright, 1 square to the slope.
    float turn = 0;            ///< The most degrees of chance turning, either way.
    bool mirror = true;
};

/// The look of a kind of ground, shared by any number of `Terrain`s. See docs/content/terrain.md.
class TerrainStyle : public Asset {
public:
    static void Describe(Type<TerrainStyle>& type);

    Color top;
    Color bottom;
    float steepest = 50;  ///< In degrees; steeper edges get no bands and nothing stands on them.
    List<TerrainStratum> strata;
    List<TerrainBand> bands;  ///< From back to front.
    List<TerrainScatter> scatter;
};

}  // namespace engine
