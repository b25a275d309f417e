#pragma once

#include "ui/menu/level_screen.h"

namespace engine {
class Picture;
class PictureBox;
class SpriteBox;
class TextBox;
class TranslatedText;
}  // namespace engine

namespace Ruvek {

class ButtonCheckpoint;
class CheckpointThumbnails;

/// The page of one level, with a button for each checkpoint. A preview shows a lock in their place, and a level of
/// the expansion offers its download until that has arrived.
class LevelCheckpointsScreen : public LevelScreen {
public:
    static void Describe(engine::Type<LevelCheckpointsScreen>& type);

    void Init(LevelMenu& menu) override;
    void loadLevel(const engine::Ref<CheckpointAsset>& checkpoint);
    /// From the furthest checkpoint that the slot has reached.
    void loadLevelLastCheckpoint();
    void onDownloadClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The buttons' parent. It carries a `ZigZagLayoutGroup`.
    engine::Ref<engine::AnchoredRect> checkpointArea;
    /// A pager that takes the area in when there are too many checkpoints for one view, and its two buttons.
    engine::Ref<engine::AnchoredRect> scrolller;
    engine::Ref<engine::Node> prevScrollButton;
    engine::Ref<engine::Node> nextScrollButton;
    engine::Ref<engine::PictureBox> playButtonImage;
    engine::Ref<engine::Picture> lockButtonAsset;
    engine::Ref<engine::Picture> playButtonAsset;
    engine::Ref<engine::Picture> downloadButtonAsset;
    engine::Ref<engine::SpriteBox> downloadingImage;
    engine::Ref<ButtonCheckpoint> checkpointPrefab;
    engine::Ref<engine::PictureBox> levelTheme;
    /// Gets the term "UI/STATS/LEVEL_" and the level's name in capitals.
    engine::Ref<engine::TranslatedText> title;
    /// Shown for a preview.
    engine::Ref<engine::TextBox> countdownText;
    /// Seconds between the popping in of two neighbouring buttons.
    float animationDelay = 0.05f;

    /// In the level's order; made once.
    engine::List<engine::Ref<ButtonCheckpoint>> checkpoints;

protected:
    void UpdatePlayButtonNavigation() override;

private:
    bool IsListedOnly() const;
    bool HasReached(int checkpoint) const;
    int LastReached() const;
    void Rebuild();

    void generateCheckpointButtons();
    engine::Ref<ButtonCheckpoint> spawnCheckpoint();
    void setScrollable();
    void UpdateNavigation();

    engine::Routine LoadThumbnails();
    void UnloadThumbnails();

    engine::Routine LoadLevelDelayed(engine::Ref<CheckpointAsset> checkpoint);
    /// Before the game's very first checkpoint only. It returns when the movie is over.
    static void PlayIntroVideo(const engine::Ref<CheckpointAsset>& checkpoint);

    engine::Ref<CheckpointThumbnails> checkpointThumbnails;
};

}  // namespace Ruvek
