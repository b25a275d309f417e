/*
 * Strews a style's pictures over the ledges of an outline. For each scatter, ScatterProps walks
 * along every ledge in uneven steps and has PropAt draw a candidate at each. Standing props are
 * kept if StandsFirmly finds room on the ledge, buried ones if FitsUnderground finds room in the
 * ground. The result hangs on the order of the random draws, so moving or adding one changes the
 * props that follow in that scatter.
 */
#include "engine/render/vector/terrain/terrain_props.h"

#include "engine/math/random.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/terrain/terrain_outline.h"

namespace engine {
namespace {

using Place = TerrainScatter::Place;

constexpr float kClosestSpacing = 0.05f;

/// How much the distance between neighbours varies, as a share of the spacing.
constexpr float kSpacingPlay = 0.7f;

/// The slope under a prop is measured this far to either side.
constexpr float kFootReach = 0.1f;

// The scatter must have pictures, which the caller checks.
TerrainProp PropAt(float x, const Ledge& ledge, const TerrainScatter& scatter, RandomStream& random) {
    const Ref<Picture> picture = scatter.pictures[random.Integer(0, scatter.pictures.Count())];
    const Vec2 position(x, ledge.HeightAt(x) - random.Between(scatter.depth.x, scatter.depth.y));
    // A rise of 0.2 between the two feet, which are 0.2 apart, is a slope of 45 degrees; a lean of
    // 0.5 turns the prop by 22.5 of them, before the chance turning.
    const float slope = AngleOf({2 * kFootReach, ledge.HeightAt(x + kFootReach) - ledge.HeightAt(x - kFootReach)});
    const float degrees = slope * scatter.lean + random.Between(-scatter.turn, scatter.turn);
    Vec2 scale(random.Between(scatter.scale.x, scatter.scale.y));
    // Without mirroring no number is drawn, so switching it shifts the later draws of this
    // scatter.
    if (scatter.mirror && random.Fraction() < 0.5f) scale.x = -scale.x;

    const Affine placement = Affine::Compose(position, degrees, scale);
    return {picture, scatter.place, placement, placement.MapRect(picture ? picture->Frame() : Rect())};
}

// A prop 0.9 wide must have more than 0.3 of ledge on either side of its pivot; a very narrow one
// still needs the reach of its feet.
bool StandsFirmly(const TerrainProp& prop, const Ledge& ledge) {
    const float x = prop.placement.origin.x;
    const float clearance = std::max(kFootReach, prop.bounds.width / 3);
    return x - clearance > ledge.Left() && x + clearance < ledge.Right();
}

// The test disc goes around the whole bounds, so bounds of 3 by 4 need a radius of 2.5. Buried
// props from earlier scatters count as obstacles too.
bool FitsUnderground(const TerrainProp& prop, const TerrainOutline& outline, const List<TerrainProp>& others) {
    const auto collides = [&](const TerrainProp& other) {
        return other.place == Place::Buried && other.bounds.Overlaps(prop.bounds);
    };
    return std::ranges::none_of(others, collides) &&
           outline.Holds(prop.bounds.Center(), Length(prop.bounds.Size()) / 2);
}

}  // namespace

List<TerrainProp> ScatterProps(const TerrainOutline& outline, const TerrainStyle& style, int seed) {
    const List<Ledge> ledges = outline.Ledges(style.steepest);
    List<TerrainProp> props;
    RandomStream seeds(seed);
    for (const TerrainScatter& scatter : style.scatter) {
        // Each scatter has its own stream, seeded even if it turns out to be empty, so that
        // changing one scatter does not alter the draws of the next.
        RandomStream random(seeds.Bits());
        if (scatter.pictures.empty()) continue;
        // The floor keeps the walk moving when the spacing is zero or negative. A spacing of 1.5
        // gives gaps from 0.45 to 2.55.
        const float spacing = std::max(scatter.spacing, kClosestSpacing);
        const auto gap = [&] { return spacing * random.Between(1 - kSpacingPlay, 1 + kSpacingPlay); };
        for (const Ledge& ledge : ledges) {
            for (float x = ledge.Left() + spacing * random.Fraction(); x < ledge.Right(); x += gap()) {
                const TerrainProp prop = PropAt(x, ledge, scatter, random);
                const bool buried = scatter.place == Place::Buried;
                if (buried ? FitsUnderground(prop, outline, props) : StandsFirmly(prop, ledge)) props.push_back(prop);
            }
        }
    }
    return props;
}

}  // namespace engine
