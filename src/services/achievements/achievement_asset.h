#pragma once

#include "engine/content/asset.h"

namespace engine {
class Picture;
}

namespace Ruvek {

struct Achievement {
    static void Describe(engine::Type<Achievement>& type);

    /// A label for whoever edits the list.
    std::string name;
    engine::Ref<engine::Picture> icon;
    /// One of `AchievementsConstants`.
    std::string ID;

    // Its ids in the stores' services, of which this edition reports to the last.
    std::string AppleID;
    std::string AppleHOXAID;
    std::string MacID;
    std::string SteamID;
    std::string GooglePlayID;

    std::string captionKey;
    std::string descriptionKey;
    std::string preEarnedKey;
    /// Left out of the statistics until it is earned.
    bool hidden = false;
};

class AchievementAsset : public engine::Asset {
public:
    static void Describe(engine::Type<AchievementAsset>& type);
    void CheckContent() override;

    engine::List<Achievement> achievements;
};

/// Marks, for an editor, a text that holds an achievement's id.
struct AchievementProperty {};

}  // namespace Ruvek
