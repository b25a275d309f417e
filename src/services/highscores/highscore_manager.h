#pragma once

#include <optional>

#include "engine/base/static.h"
#include "services/highscores/highscore_asset.h"
#include "services/highscores/highscores_constants.h"

namespace Ruvek {

/// The best scores and times of the current slot. A report reaches the disk with the next save.
class HighscoreManager {
public:
    static constexpr std::string_view HIGHSCORE_PATH = HighscoresConstants::AssetPath;

    inline static engine::Static<bool> showToast{true};

    static void Init();

    // Each says whether this is a new best, which a toast then announces.
    static bool ReportBestHighscore(std::string_view ID, int value);
    static bool ReportBestTime(std::string_view ID, float seconds);
    static bool ReportBestTime(std::string_view ID, int hundredths);

    static const engine::List<Highscore>& GetHighscores();
    /// Null when there is no such record.
    static const Highscore* GetHighscore(std::string_view ID);

    /// Nothing until one was reported.
    static std::optional<int> GetBestHighscore(std::string_view ID);
    /// In seconds.
    static std::optional<float> GetBestTime(std::string_view ID);
    /// Times do not count.
    static int GetScoreTotal();

private:
    inline static engine::Static<engine::Ref<HighscoreAsset>> highscoreAsset;

    static bool Report(std::string_view ID, int value);
};

}  // namespace Ruvek
