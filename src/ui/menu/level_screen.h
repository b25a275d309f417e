#pragma once

#include "engine/ui/canvas/widget.h"

namespace engine {
class Pager;
class PushButton;
}  // namespace engine

namespace Ruvek {

class CanvasControl;
class CheckpointAsset;
class LevelAsset;
class LevelMenu;
class MenuBoneCounter;

/// A page of the level menu. Author it disabled: the menu fills it in, calls `Init` and then enables it.
class LevelScreen : public engine::Widget {
public:
    static void Describe(engine::Type<LevelScreen>& type);

    virtual void Init(LevelMenu& /*menu*/) {}

    void OnEnable() override;
    void OnDisable() override;

    int positionIndex = 0;
    engine::Ref<LevelAsset> level;
    engine::Ref<LevelMenu> levelMenu;
    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<engine::Pager> mainScrollRect;
    engine::Ref<engine::PushButton> play;
    /// Optional.
    engine::Ref<MenuBoneCounter> boneCounter;

protected:
    /// Links the play button with the menu's own buttons, which all pages share.
    virtual void UpdatePlayButtonNavigation();
    void CountBones();
    /// Leaves the menu for the page's level.
    void EnterLevel(const engine::Ref<CheckpointAsset>& checkpoint);

private:
    void OnScrollTo();
    void LinkSoon();
    engine::Routine LinkAfterDelay();

    engine::RoutineHandle linking;
};

}  // namespace Ruvek
