/*
 * Checks how seconds become whole minutes and which events reach a recording service installed in
 * place of a real one.
 */
#include "services/analytics_manager.h"

#include "core/flow/scene_manager.h"
#include "engine/platform/services/analytics_service.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

using Analytics = EngineTest;
using engine::AnalyticsService;

struct RecordingAnalytics : AnalyticsService {
    bool Send(std::string_view event, const Parameters& parameters) override {
        sent.emplace_back(event, parameters);
        return true;
    }
    std::vector<std::pair<std::string, Parameters>> sent;
};

TEST_F(Analytics, MinutesRoundHalvesToTheEvenNeighbour) {
    // A half goes to the even minute: 30 s is 0.5 and gives 0, 90 s is 1.5 and gives 2, 150 s is
    // 2.5 and also gives 2, where rounding halves up would give 3.
    const std::pair<float, int> cases[] = {{29.9f, 0}, {30, 0}, {90, 2}, {119, 2}, {150, 2}, {210, 4}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(AnalyticsManager::GetMinutesFromSeconds(seconds), minutes) << seconds;
    }
}

TEST_F(Analytics, TheLevelGoesInTheEventsNameAndOnlyCheckpointsCarryValues) {
    auto& service = AnalyticsService::Install<RecordingAnalytics>();
    // The game type is static state that the checkpoint event reads, so it is set before the
    // calls.
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    AnalyticsManager::CompletedLevel("");
    AnalyticsManager::CompletedCheckpoint("yard", "porch", 2, 3);
    AnalyticsManager::UseHint("yard", "tree");

    using Values = AnalyticsService::Parameters;
    const Values checkpoint = {{"checkpointDuration", 2}, {"deaths", 3}, {"gameType", std::string("CHALLENGE")}};
    // The first name ends in a space because the separator is written even when the level is
    // empty.
    EXPECT_THAT(service.sent, testing::ElementsAre(testing::Pair("completedLevel ", Values{}),
                                                   testing::Pair("completedCheckpoint yard porch", checkpoint),
                                                   testing::Pair("usedHint yard tree", Values{})));
}

}  // namespace
}  // namespace Ruvek
