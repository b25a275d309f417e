#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Ruvek {

/// Calls back after some seconds of real time, then removes its node. Enabling it anew starts the wait over.
class TimeOut : public engine::Component {
public:
    static void Describe(engine::Type<TimeOut>& type);

    /// The callback may outlive its caller, so it captures `Ref`s.
    static engine::Ref<TimeOut> SetTimeOut(std::function<void()> onTimeOut, float duration);

    void OnEnable() override;
    void OnFrame() override;

    std::function<void()> onTimeOut;
    float duration = 10;

private:
    float lastRealtime = 0;
};

}  // namespace Ruvek
