#pragma once

#include "ui/screens/screen_control.h"

namespace engine {
class Animator;
class Visual;
}  // namespace engine

namespace Ruvek {

/// A short animated overlay. It is on no stack: its animation ends it by calling `close`.
class TransitionControl : public ScreenControl {
public:
    static void Describe(engine::Type<TransitionControl>& type);

    void onHalfAnimation();
    void onFullAnimation();

    using ScreenControl::close;
    void close(bool writeHistory) override;
    void escapePressed() override {}
    void OnWake() override;

    engine::Ref<engine::Visual> image;
    engine::Ref<engine::Animator> animation;
};

}  // namespace Ruvek
