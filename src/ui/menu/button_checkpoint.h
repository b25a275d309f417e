#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"

namespace engine {
class AnchoredRect;
class Pager;
class PictureBox;
class PushButton;
}  // namespace engine

namespace Ruvek {

class CheckpointAsset;
class LevelCheckpointsScreen;

/// The round button of one checkpoint on a level's page. Author it disabled. It is invisible until `StartAnimation`.
class ButtonCheckpoint : public engine::Component {
public:
    static void Describe(engine::Type<ButtonCheckpoint>& type);

    /// Also enables it.
    void Init(LevelCheckpointsScreen& page, const engine::Ref<CheckpointAsset>& checkpoint);
    void setUnlocked();
    void setLocked();
    /// In a scrolling row, the row then scrolls to this button.
    void markAsLastReachedCheckpoint() { lastCheckpoint = true; }
    /// Makes it fade out towards the sides of `area`, and bring itself into the view of `pager`.
    void createScrollable(const engine::Ref<engine::AnchoredRect>& area, float leftPadding, float rightPadding,
                          const engine::Ref<engine::Pager>& pager);
    /// Pops in after `delay` seconds.
    void StartAnimation(float delay);
    void loadLevel();

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { StopRoutines(); }

    engine::Ref<engine::PushButton> button;
    engine::Ref<engine::PictureBox> lockImage;
    /// The thumbnail, and the ring around it.
    engine::Ref<engine::PictureBox> image;
    engine::Ref<engine::PictureBox> circle;
    engine::Ref<CheckpointAsset> checkpointAsset;
    engine::Ref<LevelCheckpointsScreen> checkpointScreen;
    bool lastCheckpoint = false;

private:
    engine::Routine PopIn(float delay);
    void ScrollHereIfLast();

    bool firstAutoscroll = true;
    std::optional<TinyTween> tween;
};

}  // namespace Ruvek
