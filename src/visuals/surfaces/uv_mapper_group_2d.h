#pragma once

#include "visuals/surfaces/uv_transform.h"

namespace Ruvek {

class UVMapper2D;

/// Hands one transform to several mappers, so that their meshes share one continuous texture.
class UVMapperGroup2D : public engine::Component {
public:
    static void Describe(engine::Type<UVMapperGroup2D>& type);

    void UpdateTransforms();

    void OnFrame() override { UpdateTransforms(); }

    engine::List<engine::Ref<UVMapper2D>> uvMappers;
    UVTransform vrTransform;
};

/// Makes a group's texture follow this node.
class UvMapperGroupPositionControll : public engine::Component {
public:
    static void Describe(engine::Type<UvMapperGroupPositionControll>& type);

    void OnFrame() override;

    engine::Ref<UVMapperGroup2D> group;
    engine::Vec2 positionOffset;
    float rotationOffset = 0;
    /// A factor.
    engine::Vec2 scaleOffset{1, 1};
};

}  // namespace Ruvek
