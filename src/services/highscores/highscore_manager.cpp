/*
 * Takes in scores and times, and answers questions about the best ones. Each report ends in
 * `Report`, which finds the record, lets `SaveManager` decide whether the value is a new best, and
 * shows a toast if so. The records come from one shared asset, loaded by `Init` on first need,
 * while the best values themselves are read from `SaveManager`.
 */
#include "services/highscores/highscore_manager.h"

#include "core/save/save_manager.h"
#include "core/utils/text_utils.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/math/scalar.h"
#include "ui/settings/language.h"
#include "ui/toasts/toast_manager.h"

namespace Ruvek {
namespace {

constexpr float kHundredthsInSecond = 100;

}  // namespace

void HighscoreManager::Init() {
    // Repeated calls cost nothing once the asset is there; after a failed load the next call tries
    // again.
    if (*highscoreAsset) return;
    highscoreAsset = engine::Resources::Load<HighscoreAsset>(HIGHSCORE_PATH);
    engine::Log::Info("Highscores Initialised: {}", TrueOrFalse(*highscoreAsset != nullptr));
}

bool HighscoreManager::ReportBestHighscore(std::string_view ID, int value) {
    Init();
    engine::Log::Info("ReportBestHighscore: {}, value: {}", ID, value);
    return Report(ID, value);
}

bool HighscoreManager::ReportBestTime(std::string_view ID, float seconds) {
    Init();
    engine::Log::Info("ReportBestTime: {}, value: {}", ID, seconds);
    // Times are stored as whole hundredths: 12.34 seconds becomes 1234.
    return ReportBestHighscore(ID, engine::RoundToInt(seconds * kHundredthsInSecond));
}

// The argument's type picks the unit: 90 as an int is 0.9 seconds, while 90.0f is 90 seconds.
bool HighscoreManager::ReportBestTime(std::string_view ID, int hundredths) {
    return Report(ID, hundredths);
}

const engine::List<Highscore>& HighscoreManager::GetHighscores() {
    // The function returns a reference, so the empty list must outlive the call.
    static const engine::List<Highscore> none;
    Init();
    return *highscoreAsset ? (*highscoreAsset)->highscores : none;
}

const Highscore* HighscoreManager::GetHighscore(std::string_view ID) {
    Init();
    return *highscoreAsset ? (*highscoreAsset)->GetHighscore(ID) : nullptr;
}

std::optional<int> HighscoreManager::GetBestHighscore(std::string_view ID) {
    return SaveManager::GetHighscore(ID);
}

std::optional<float> HighscoreManager::GetBestTime(std::string_view ID) {
    const std::optional<int> hundredths = GetBestHighscore(ID);
    if (!hundredths) return {};
    // The divisor is a float, so 1234 gives 12.34 rather than 12.
    return *hundredths / kHundredthsInSecond;
}

int HighscoreManager::GetScoreTotal() {
    int total = 0;
    for (const Highscore& record : GetHighscores()) {
        // A record with no score yet adds 0.
        if (record.format != HighscoreFormatType::time) total += GetBestHighscore(record.ID).value_or(0);
    }
    return total;
}

bool HighscoreManager::Report(std::string_view ID, int value) {
    // An ID without a record is turned away before anything is saved.
    const Highscore* record = GetHighscore(ID);
    if (!record) {
        engine::Log::Warning("Missing Highscore! {}", ID);
        return false;
    }
    const bool improved = SaveManager::SaveHighscore(*record, value);
    // `showToast` silences only the message; the score is saved and the result returned all the
    // same.
    if (improved && *showToast) ToastManager::ShowToast(Language::Get(record->captionKey), record->icon);
    return improved;
}

}  // namespace Ruvek
