#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Turns a flag of its node's animator on for a moment, at random intervals.
class AnimationRandomBool : public engine::Component {
public:
    static void Describe(engine::Type<AnimationRandomBool>& type);

    void OnStart() override { ScheduleNext(); }
    void OnFrame() override;

    std::string m_BoolName;
    float m_MinTimeToTrueSec = 0;
    float m_MaxTimeToTrueSec = 0;
    /// How long it stays on.
    float m_TrueDelaySec = 0;

private:
    void ScheduleNext();

    float m_TimeToTrue = 0;
    float m_TimeToFalse = 0;  // 0 while the flag is off.
};

}  // namespace Ruvek
