/*
 * SplineTest adds up the distance its speed covers and places its node that far along the spline
 * in each frame; SplineCutter only holds two nodes.
 */
#include "platforms/movers/spline_aids.h"

#include "engine/content/type.h"
#include "engine/math/splines/uniform_spline.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(SplineTest);
RUVEK_REGISTER(SplineCutter);

void SplineTest::Describe(engine::Type<SplineTest>& type) {
    type.Field("m_spline", &SplineTest::m_spline)
        .Field("m_position", &SplineTest::m_position)
        .Field("m_speed", &SplineTest::m_speed);
}

void SplineTest::OnFrame() {
    // Summing the distance lets m_speed change midway without a jump.
    m_position += m_speed * engine::Clock::Delta();
    GetNode().SetPosition(m_spline->PositionAfter(m_position));
}

void SplineCutter::Describe(engine::Type<SplineCutter>& type) {
    type.Field("cutter1", &SplineCutter::cutter1).Field("cutter2", &SplineCutter::cutter2);
}

}  // namespace Ruvek
