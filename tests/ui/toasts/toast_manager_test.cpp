/*
 * Queues toasts and checks at set moments which one has come to rest, that a stopped clock does
 * not hold them up, that the overlay goes once the queue is empty, and that a hidden notice
 * returns ahead of a later one.
 */
#include "ui/toasts/toast_manager.h"

#include "engine/ui/text/text_box.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

using ToastManagerTest = EngineTest;

/// The text of a toast that has slid all the way in.
std::string Resting() {
    // Gives an empty text both when there is no overlay and while a toast is still moving.
    const auto overlay = *ToastManager::Instance;
    return overlay && std::abs(overlay->toastTransform->Offset().y) < 1 ? overlay->title->text : "";
}

TEST_F(ToastManagerTest, ShowsNoticesInTurnWhileTimeIsFrozenAndThenGoes) {
    engine::Clock::SetScale(0);
    ToastManager::ShowToast("One");
    ToastManager::ShowToast("Two", {});
    const auto overlay = *ToastManager::Instance;
    EXPECT_EQ(Resting(), "");
    RunSeconds(1);
    EXPECT_EQ(Resting(), "One");
    RunSeconds(2);
    EXPECT_EQ(Resting(), "Two");
    // This is queued three seconds in, while Two is up, and must still get its turn.
    ToastManager::ShowToast("Three");
    RunSeconds(2);
    EXPECT_EQ(Resting(), "Three");
    EXPECT_TRUE(overlay);
    RunSeconds(1.2f);
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(ToastManager::notifications->empty());
}

TEST_F(ToastManagerTest, AHiddenNoticeComesAgainBeforeTheNextOne) {
    ToastManager::ShowToast("One");
    RunSeconds(1);
    ToastManager::HidePopup();
    RunSeconds(3);
    ToastManager::ShowToast("Two");
    RunSeconds(1);
    EXPECT_EQ(Resting(), "One");
}

}  // namespace
}  // namespace Ruvek
