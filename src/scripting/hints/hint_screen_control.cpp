/*
 * Shows either an offer or the pages of the active hint. OnEnable looks for a saved record, sets
 * the locked state by it and then builds the pages; from there OnFrame switches the offers and
 * either follows the dragged counter or fades the pages by the dial's angle. The locked flag
 * decides between the two branches, and Unlock moves from the first to the second by saving the
 * hint. The angle limits set in InitHints are read back in FadePages, and the distance taken in
 * Lock and ShowOffers is the measure for FollowDrag.
 */
#include "scripting/hints/hint_screen_control.h"

#include "core/data/level_asset.h"
#include "core/data/level_records.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/input/player_input.h"
#include "platforms/rotation/rotate_ui.h"
#include "scripting/hints/hint.h"
#include "scripting/hints/hint_item_control.h"
#include "scripting/tutorials/tutorial_cursor.h"
#include "services/analytics_manager.h"
#include "ui/overlay/bulb_counter.h"
#include "ui/widgets/radial_genie_layout_group.h"

namespace Ruvek {
namespace {

/// The dial may be turned this far beyond the first and the last page.
constexpr float kDialOvershoot = 5;
constexpr float kGestureFade = 0.1f;
constexpr float kDragSeconds = 3;
constexpr float kReturnSeconds = 1;
/// The arrow and the count have faded out once the counter has come this share of the way.
constexpr float kFadedAt = 1.f / 3;
/// Nearer than this share of the way, the hand would only be in the way.
constexpr float kHandGoneBelow = 0.75f;

void SetAlpha(engine::Visual& visual, float alpha) {
    visual.color.a = alpha;
}

}  // namespace

RUVEK_REGISTER(HintScreenControl);

void HintScreenControl::Describe(engine::Type<HintScreenControl>& type) {
    type.Field("tutorialCursor", &HintScreenControl::tutorialCursor)
        .Field("rotationHandle", &HintScreenControl::rotationHandle)
        .Field("backButton", &HintScreenControl::backButton)
        .Field("roateUI", &HintScreenControl::roateUI)
        .Field("radialLayout", &HintScreenControl::radialLayout)
        .Field("hintPrefab", &HintScreenControl::hintPrefab)
        .Field("hintArrow", &HintScreenControl::hintArrow)
        .Field("bulbCounter", &HintScreenControl::bulbCounter)
        .Field("dropTarget", &HintScreenControl::dropTarget)
        .Field("locked", &HintScreenControl::locked)
        .Field("lockedContainerTouch", &HintScreenControl::lockedContainerTouch)
        .Field("lockedContainerGamePad", &HintScreenControl::lockedContainerGamePad)
        .Field("unlockedContainer", &HintScreenControl::unlockedContainer)
        .Field("lockedContainerGamePadSelectButton", &HintScreenControl::lockedContainerGamePadSelectButton)
        .Field("lockedContainerTouchSelectButton", &HintScreenControl::lockedContainerTouchSelectButton)
        .Field("fadeCurve", &HintScreenControl::fadeCurve)
        .Field("fadeBGCurve", &HintScreenControl::fadeBGCurve)
        .Field("hintItems", &HintScreenControl::hintItems)
        .Field("originalDistance", &HintScreenControl::originalDistance)
        .Operation("Unlock", &HintScreenControl::Unlock)
        .Operation("InitHints", &HintScreenControl::InitHints)
        .Operation("ClearHint", &HintScreenControl::ClearHint)
        .Operation("Lock", &HintScreenControl::Lock)
        .Operation("UnlockInternal", &HintScreenControl::UnlockInternal)
        .Operation("DragAndDropHint", &HintScreenControl::DragAndDropHint);
}

// OnFrame asks this anew, so the branch it takes follows a change of the active hint while the
// screen is open.
bool HintScreenControl::HasHint() const {
    return static_cast<bool>(Hint::activeHintAsset());
}

void HintScreenControl::OnEnable() {
    activeHint.reset();
    if (!HasHint()) {
        // Back still leads out; the offers and the pages stay hidden.
        locked = false;
        ClearHint();
        bulbCounter->GetNode().SetActive(false);
        return;
    }
    // A hint without a record leaves activeHint empty, and that is what makes the next line choose
    // the offer.
    if (const HintData* record = SaveManager::GetHint(*Hint::activeHintAsset())) activeHint = *record;
    activeHint ? UnlockInternal() : Lock();
    // Pages are built for a locked hint too, because UnlockInternal shows their container but
    // builds none.
    InitHints();
}

void HintScreenControl::OnDisable() {
    activeHint.reset();
}

void HintScreenControl::UnlockInternal() {
    const engine::Ref<HintAsset> hint = Hint::activeHintAsset();
    if (!hint) return;
    // A hint that belongs to no level is reported with an empty level name.
    AnalyticsManager::UseHint(hint->level ? hint->level->Name() : "", hint->Name());
    locked = false;
    unlockedContainer->SetActive(true);
    bulbCounter->GetNode().SetActive(false);
}

void HintScreenControl::Lock() {
    // A first measure, so that there is a distance from the start. ShowOffers takes it again when
    // it switches the touch offer on.
    originalDistance = CounterDistance();
    locked = true;
    unlockedContainer->SetActive(false);
}

void HintScreenControl::Unlock() {
    const engine::Ref<HintAsset> hint = Hint::activeHintAsset();
    if (!hint) return;
    engine::Log::Info("Unlock");
    // Saved before the pages are shown. UnlockInternal then clears the locked flag, and the next
    // ShowOffers hides the offers.
    SaveManager::SaveHint(*hint);
    UnlockInternal();
}

void HintScreenControl::ClearHint() {
    for (const auto& item : hintItems) {
        // Entries whose page is already gone are skipped, and the list is emptied afterwards so
        // that none of the destroyed pages is used again.
        if (item) engine::Destroy(item->GetNode());
    }
    hintItems.clear();
}

// Can be called repeatedly, since the old pages are cleared first. Without a hint the count is 0,
// which leaves an empty list and a hidden handle.
void HintScreenControl::InitHints() {
    ClearHint();
    const engine::Ref<HintAsset> hint = Hint::activeHintAsset();
    const int count = hint ? hint->hints.Count() : 0;
    rotationHandle->SetActive(count > 1);

    engine::Node& circle = radialLayout->GetNode();
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::Node> page =
            engine::Clone(hintPrefab, {.parent = circle, .position = circle.Position(), .rotation = circle.Rotation()});
        // Overrides the placement from cloning: a page starts at the circle's origin and at unit
        // scale, whatever the prefab had.
        page->SetLocalPosition(engine::Vec3(0));
        page->SetLocalScale(engine::Vec3(1));
        const engine::Ref<HintItemControl> item = page->Get<HintItemControl>();
        hintItems.push_back(item);
        item->hint->picture = hint->hints[i];
        // With a record of 2 unlocked hints, pages 0 and 1 are open and page 2 is locked. Without
        // a record the flag stays as the prefab has it.
        if (activeHint) item->locked = i >= activeHint->unlockedHints;
    }

    roateUI->minAngle = -kDialOvershoot;
    // Four pages at a spacing of -20 give a range from -5 to 3 * 20 + 5 = 65. With no pages
    // std::max holds the span at 0, so the range is -5 to 5.
    roateUI->maxAngle = static_cast<float>(std::max(count - 1, 0)) * std::abs(radialLayout->spacing) + kDialOvershoot;
    // Angle 0 is where FadePages counts page 0 as the nearest, so a rebuilt dial starts on the
    // first page.
    roateUI->_rotation = 0;
}

// One round takes 3 seconds out and 1 second back. The callback of the way back calls this method
// again, which keeps the loop going without any work in OnFrame.
void HintScreenControl::DragAndDropHint() {
    if (!lockedContainerTouch->IsActive()) return;
    const auto self = engine::Ref<HintScreenControl>(this);
    tutorialCursor->MouseDown(kGestureFade);
    tutorialCursor->MoveTo(dropTarget, kDragSeconds, [self](TinyTween&) {
        // Three seconds have passed since the move began, so both the screen and the offer are
        // checked again before the hand lets go.
        if (!self || !self->lockedContainerTouch->IsActive()) return;
        self->tutorialCursor->MouseUp(kGestureFade);
        self->tutorialCursor->MoveTo(self->bulbCounter->GetNode(), kReturnSeconds, [self](TinyTween&) {
            if (self) self->DragAndDropHint();
        });
    });
}

// Needs dropTarget to have a parent. Lock, ShowOffers and FollowDrag all measure through here, so
// their distances are in the same units and can be divided.
float HintScreenControl::CounterDistance() const {
    // Measured under the target's parent, so that the screen's popping into view does not count as a move.
    const engine::Node& space = *dropTarget->Parent();
    return engine::Distance(space.PointToLocal(dropTarget->Position()),
                            space.PointToLocal(bulbCounter->GetNode().Position()));
}

void HintScreenControl::OnFrame() {
    // Goes first, because on the frame that switches the touch offer on it renews
    // originalDistance, which FollowDrag then divides by.
    ShowOffers();
    if (!HasHint()) {
        tutorialCursor->GetNode().SetActive(false);
    } else if (locked) {
        FollowDrag();
    } else {
        tutorialCursor->GetNode().SetActive(false);
        FadePages();
    }
}

void HintScreenControl::ShowOffers() {
    // This one flag parts the two offers, so at most one of them is switched on, and neither once
    // the hint is unlocked.
    const bool byFocus = PlayerInput::focusable();
    const bool padOffer = byFocus && locked;
    lockedContainerGamePad->SetActive(padOffer);
    if (padOffer && lockedContainerGamePadSelectButton && !lockedContainerGamePadSelectButton->IsSelected()) {
        lockedContainerGamePadSelectButton->Select();
    }

    const bool touchOffer = !byFocus && locked;
    // Entered only when the offer changes, so the distance is taken and the hand's loop started
    // once per showing. Doing this on every frame would hold the measured share at its start and
    // pile up loops.
    if (lockedContainerTouch->IsSwitchedOn() != touchOffer) {
        lockedContainerTouch->SetActive(touchOffer);
        // The target has no place of its own until its offer is laid out.
        if (touchOffer) originalDistance = CounterDistance();
        // Has to follow SetActive, since DragAndDropHint returns at once while the container is
        // inactive.
        if (touchOffer) DragAndDropHint();
    }
    if (touchOffer && lockedContainerTouchSelectButton && !lockedContainerTouchSelectButton->IsSelected()) {
        lockedContainerTouchSelectButton->Select();
    }

    backButton->SetActive(true);
    // OnEnable clears the locked flag when there is no hint as well, so the flag alone does not
    // mean that there are pages to show.
    unlockedContainer->SetActive(HasHint() && !locked);
}

void HintScreenControl::FollowDrag() {
    if (!lockedContainerTouch->IsActive()) {
        tutorialCursor->GetNode().SetActive(false);
        return;
    }
    // A starting distance of 0 would divide by zero; the counter then counts as not having moved.
    const float share = originalDistance > 0 ? CounterDistance() / originalDistance : 1;
    // At a share of 0.8 this is 0.2 * 3 = 0.6, so the arrow keeps an opacity of 0.4 and the hand
    // still shows. At two thirds the arrow is gone. Dragging away from the target gives a share
    // above 1, which the clamp turns into no fading.
    const float faded = engine::Clamp((1 - share) / kFadedAt, 0.f, 1.f);
    SetAlpha(*hintArrow, 1 - faded);
    if (bulbCounter->text) SetAlpha(*bulbCounter->text, 1 - faded);
    tutorialCursor->GetNode().SetActive(share >= kHandGoneBelow);
}

void HintScreenControl::FadePages() {
    const int count = hintItems.Count();
    // A single page keeps the opacity it has. The division by count - 1 below needs at least two.
    if (count < 2) return;
    // Takes the overshoot off both limits again, so 0 is the first page and 1 the last. With four
    // pages 20 apart, a rotation of 20 gives 1/3: page 1 is then at distance 0 and page 3 at 2/3.
    const float t =
        engine::InverseLerp(roateUI->minAngle + kDialOvershoot, roateUI->maxAngle - kDialOvershoot, roateUI->_rotation);
    for (int i = 0; i < count; ++i) {
        const engine::Ref<HintItemControl>& item = hintItems[i];
        if (!item) continue;
        const float x = std::abs(static_cast<float>(i) / static_cast<float>(count - 1) - t);
        SetAlpha(*item->hint, fadeCurve.At(x));
        if (item->background) SetAlpha(*item->background, fadeBGCurve.At(x));
    }
}

}  // namespace Ruvek
