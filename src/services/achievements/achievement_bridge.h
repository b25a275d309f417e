#pragma once

namespace Ruvek {

struct Achievement;

/// The link to the platform's achievement service. The game never asks the player to sign in there.
class AchievementBridge {
public:
    /// This platform's service needs no setting up.
    static void Init() {}
    /// Reports it as complete, whatever the progress, and only while the user is signed in.
    static void ReportAchievement(const Achievement& achievement, double progress);
    static void OpenGameCenter();
};

}  // namespace Ruvek
