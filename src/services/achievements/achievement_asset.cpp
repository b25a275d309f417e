/*
 * Describes the achievement records to the content system and checks that the list is fit for use.
 * The check goes from the ids in AchievementsConstants to the records, so an id without a record
 * is an error, while a surplus record goes unnoticed.
 */
#include "services/achievements/achievement_asset.h"

#include <fmt/core.h>

#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/localisation/translations.h"
#include "services/achievements/achievements_constants.h"

namespace Ruvek {

RUVEK_REGISTER(AchievementAsset);

void Achievement::Describe(engine::Type<Achievement>& type) {
    type.Field("name", &Achievement::name)
        .Field("icon", &Achievement::icon)
        .Field("ID", &Achievement::ID)
        .Field("AppleID", &Achievement::AppleID)
        .Field("AppleHOXAID", &Achievement::AppleHOXAID)
        .Field("MacID", &Achievement::MacID)
        .Field("SteamID", &Achievement::SteamID)
        .Field("GooglePlayID", &Achievement::GooglePlayID)
        .Field("captionKey", &Achievement::captionKey)
        .Field("descriptionKey", &Achievement::descriptionKey)
        .Field("preEarnedKey", &Achievement::preEarnedKey)
        .Field("hidden", &Achievement::hidden);
}

void AchievementAsset::Describe(engine::Type<AchievementAsset>& type) {
    type.Field("achievements", &AchievementAsset::achievements);
}

void AchievementAsset::CheckContent() {
    for (std::string_view id : AchievementsConstants::array) {
        // Ids are compared exactly, and the first match is the one checked; a second record with
        // the same id is not looked at.
        const auto record = std::ranges::find(achievements, id, &Achievement::ID);
        if (record == achievements.end()) throw std::runtime_error(fmt::format("'{}' has no record", id));
        // The caption is also the text of the toast that AchievementManager shows. The
        // preEarnedKey is not checked here.
        engine::Translations::RequireTerm(record->captionKey);
        engine::Translations::RequireTerm(record->descriptionKey);
    }
}

}  // namespace Ruvek
