/*
 * Reports scores and times to the real manager and checks which are kept, announced and added up.
 */
#include "services/highscores/highscore_manager.h"

#include "support/game_test.h"
#include "ui/toasts/toast_manager.h"

namespace Ruvek {
namespace {

using HighscoreTest = GameTest;

TEST_F(HighscoreTest, OnlyABetterScoreIsKeptAndAnnounced) {
    const std::string_view id = HighscoresConstants::TEST;
    EXPECT_EQ(HighscoreManager::GetBestHighscore(id), std::nullopt);
    // The first score counts even when it is negative, because nothing is stored yet. An equal
    // score is not better, so only -3 and 7 raise a toast.
    for (const auto& [score, better] : {std::pair{-3, true}, {7, true}, {7, false}, {5, false}}) {
        EXPECT_EQ(HighscoreManager::ReportBestHighscore(id, score), better) << score;
    }
    EXPECT_EQ(HighscoreManager::GetBestHighscore(id), 7);
    ASSERT_EQ(ToastManager::notifications->Count(), 2);
    EXPECT_EQ(ToastManager::notifications->front().text, "New best score!");

    EXPECT_FALSE(HighscoreManager::ReportBestHighscore("other", 1));
    EXPECT_TRUE(Logged("Missing Highscore! other"));
}

TEST_F(HighscoreTest, TimesAreKeptInHundredthsAndLeftOutOfTheTotal) {
    WriteFile("Resources/Highscores.yaml",
              "{asset: HighscoreAsset, highscores: [{ID: lap, format: time}, {ID: bones}]}");
    // For times the lower value wins. 1.125 s is 112.5 hundredths, kept as 112, so it reads back
    // as 1.12.
    EXPECT_TRUE(HighscoreManager::ReportBestTime("lap", 200));
    EXPECT_TRUE(HighscoreManager::ReportBestTime("lap", 1.125f));
    EXPECT_FALSE(HighscoreManager::ReportBestTime("lap", 113));
    EXPECT_EQ(HighscoreManager::GetBestTime("lap"), 1.12f);

    HighscoreManager::ReportBestHighscore("bones", 4);
    // Only "bones" counts, as "lap" has the time format.
    EXPECT_EQ(HighscoreManager::GetScoreTotal(), 4);
}

}  // namespace
}  // namespace Ruvek
