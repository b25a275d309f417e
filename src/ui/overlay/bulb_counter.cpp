/*
 * Turns the number of spent bulbs into a label and one of two events. Enabling subscribes
 * UpdateText to the save's change event and then calls it once by hand, so the display is right
 * before anything is spent. SpentBulb writes to the save and leaves the label alone.
 */
#include "ui/overlay/bulb_counter.h"

#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/localisation/translations.h"
#include "engine/ui/text/text_box.h"
#include "ui/script_localization.h"

namespace Ruvek {
namespace {

/// Czech has a third form of the plural, for none and for more than this.
constexpr int kMostOfCzechFew = 4;

std::string CountText(int bulbs) {
    // In Czech, 0 and 5 take this form with its line break, while 1 falls through to HINT_BULB and
    // 2 to 4 to HINT_BULBS.
    if (engine::Translations::CurrentCode() == "cs" && (bulbs == 0 || bulbs > kMostOfCzechFew)) {
        return fmt::format("{} žárovek\ns nápovědou", bulbs);
    }
    using Texts = ScriptLocalization::UI_HINTS;
    return fmt::format("{} {}", bulbs, bulbs == 1 ? Texts::HINT_BULB() : Texts::HINT_BULBS());
}

}  // namespace

RUVEK_REGISTER(BulbCounter);

void BulbCounter::Describe(engine::Type<BulbCounter>& type) {
    type.Field("text", &BulbCounter::text)
        .Field("onNonBulbs", &BulbCounter::onNonBulbs)
        .Field("onHaveBulbs", &BulbCounter::onHaveBulbs)
        .Operation("SpentBulb", &BulbCounter::SpentBulb);
}

int BulbCounter::Available(int spentBulbs) {
    return std::max(SaveManager::GetBulbsTotal() - spentBulbs, 0);
}

void BulbCounter::UpdateText(int spentBulbs) {
    const int available = Available(spentBulbs);
    if (text) text->text = *SaveManager::debugMode ? "infinite" : CountText(available);
    // Debug mode counts as having bulbs even at 0. The event is raised without a label too.
    available > 0 || *SaveManager::debugMode ? onHaveBulbs() : onNonBulbs();
}

void BulbCounter::SpentBulb() {
    if (!*SaveManager::debugMode) SaveManager::AddSpentBulb(1);
}

void BulbCounter::OnEnable() {
    SaveManager::onSpentBulbChanged->Listen(this, &BulbCounter::UpdateText);
    UpdateText(SaveManager::GetSpentBulbs());
}

void BulbCounter::OnDisable() {
    SaveManager::onSpentBulbChanged->Forget(this);
}

}  // namespace Ruvek
