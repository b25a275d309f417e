/*
 * Passes one texture placement from a node to a group and on to the group's mappers. The control
 * writes the group's transform each frame, and the group then copies it over each mapper's own.
 */
#include "visuals/surfaces/uv_mapper_group_2d.h"

#include "engine/content/type.h"
#include "visuals/surfaces/uv_mapper_2d.h"

namespace Ruvek {
namespace {

// Runs the group after the control, so the mappers get this frame's transform and not the previous
// one.
constexpr int kAfterItsControl = 1;

}  // namespace

RUVEK_REGISTER(UVMapperGroup2D);

void UVMapperGroup2D::Describe(engine::Type<UVMapperGroup2D>& type) {
    type.Field("uvMappers", &UVMapperGroup2D::uvMappers)
        .Field("vrTransform", &UVMapperGroup2D::vrTransform)
        .Operation("UpdateTransforms", &UVMapperGroup2D::UpdateTransforms)
        .Order(engine::Hook::Frame, kAfterItsControl);
}

void UVMapperGroup2D::UpdateTransforms() {
    for (const auto& mapper : uvMappers) {
        // Empty entries in the list are skipped.
        if (mapper) mapper->vrTransform = vrTransform;
    }
}

RUVEK_REGISTER(UvMapperGroupPositionControll);

void UvMapperGroupPositionControll::Describe(engine::Type<UvMapperGroupPositionControll>& type) {
    type.Field("group", &UvMapperGroupPositionControll::group)
        .Field("positionOffset", &UvMapperGroupPositionControll::positionOffset)
        .Field("rotationOffset", &UvMapperGroupPositionControll::rotationOffset)
        .Field("scaleOffset", &UvMapperGroupPositionControll::scaleOffset);
}

void UvMapperGroupPositionControll::OnFrame() {
    if (!group) return;
    const engine::Node& node = GetNode();
    // Offsets are added to position and angle, but scale is multiplied: (2,1) with (0.5,3) gives
    // (1,3).
    group->vrTransform = {.position = node.Position2D() + positionOffset,
                          .rotation = node.Angle() + rotationOffset,
                          .scale = engine::Vec2(node.LocalScale()) * scaleOffset};
}

}  // namespace Ruvek
