#pragma once

#include <optional>

#include "core/save/save_data.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class PictureBox;
class PushButton;
}  // namespace engine

namespace Ruvek {

class BulbCounter;
class HintItemControl;
class RadialGenieLayoutGroup;
class RotateUI;
class TutorialCursor;

/// The pages of the hint whose zone the dog entered last. A hint that the slot has not bought shows an offer instead:
/// drag the bulb counter onto its target, or with a pad press the focused button. The template's controls do the
/// paying; this only shows what was paid for.
class HintScreenControl : public engine::Component {
public:
    static void Describe(engine::Type<HintScreenControl>& type);

    /// Saves the purchase and shows the pages. Does nothing without a hint.
    void Unlock();
    void InitHints();
    void ClearHint();
    void Lock();
    /// Tells the analytics too, at every opening of a bought hint.
    void UnlockInternal();
    /// The hand's loop from the counter to the target; it ends once the touch offer is hidden.
    void DragAndDropHint();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Ref<TutorialCursor> tutorialCursor;
    /// Shown only for more than one page.
    engine::Ref<engine::Node> rotationHandle;
    engine::Ref<engine::Node> backButton;
    engine::Ref<RotateUI> roateUI;
    engine::Ref<RadialGenieLayoutGroup> radialLayout;
    engine::Ref<engine::Node> hintPrefab;
    /// Fades as the counter nears the target.
    engine::Ref<engine::PictureBox> hintArrow;
    /// What the player drags.
    engine::Ref<BulbCounter> bulbCounter;
    engine::Ref<engine::Node> dropTarget;
    bool locked = false;
    engine::Ref<engine::Node> lockedContainerTouch;
    engine::Ref<engine::Node> lockedContainerGamePad;
    engine::Ref<engine::Node> unlockedContainer;
    /// These keep the focus while their offer shows.
    engine::Ref<engine::PushButton> lockedContainerGamePadSelectButton;
    engine::Ref<engine::PushButton> lockedContainerTouchSelectButton;
    /// A page's opacity, and its frame's, by how far the dial stands from it: 0 on it, 1 at the other end.
    engine::Curve fadeCurve = engine::Curve::Flat(1);
    engine::Curve fadeBGCurve = engine::Curve::Flat(1);

    /// The slot's record of the hint, while the screen is open.
    std::optional<HintData> activeHint;
    engine::List<engine::Ref<HintItemControl>> hintItems;
    float originalDistance = 0;

private:
    /// A balloon can be popped before any zone has been entered; then there is nothing to show or sell.
    bool HasHint() const;
    float CounterDistance() const;
    void ShowOffers();
    void FollowDrag();
    void FadePages();
};

}  // namespace Ruvek
