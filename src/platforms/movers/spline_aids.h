#pragma once

#include "engine/scene/component.h"

namespace engine {
class UniformSpline;
}

namespace Ruvek {

/// Runs its own node along a spline, to try the path out.
class SplineTest : public engine::Component {
public:
    static void Describe(engine::Type<SplineTest>& type);

    engine::Ref<engine::UniformSpline> m_spline;
    /// The distance covered.
    float m_position = 0;
    float m_speed = 1;

private:
    void OnFrame() override;
};

/// Marks a stretch of a spline by two nodes. It does nothing in play.
class SplineCutter : public engine::Component {
public:
    static void Describe(engine::Type<SplineCutter>& type);

    engine::Ref<engine::Node> cutter1;
    engine::Ref<engine::Node> cutter2;
};

}  // namespace Ruvek
