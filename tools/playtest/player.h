#pragma once

#include <optional>
#include <span>

#include "hands.h"
#include "script.h"
#include "session.h"

namespace playtest {

/// Carries out a script's verbs; docs/play-scripts.md lists them.
class Player {
public:
    explicit Player(Session& session);
    Player(const Player&) = delete;
    ~Player();

    /// Throws, naming the line, at the first step that fails.
    void Play(std::span<const Step> steps);

    /// Launches with empty saves, straight into the level at that checkpoint, or at its start for an empty name.
    void StartAt(const std::string& level, const std::string& checkpoint);
    /// Launches the game if it is not running.
    std::vector<std::string> CheckpointsOf(const std::string& level);
    Hands& GetHands() { return *hands; }

private:
    void Run(std::span<const Step> steps);
    void Run(const Step& step);
    bool AppliesHere(Words& words) const;
    bool TrySetUp(Words& words);
    bool TryMoving(Words& words);
    bool TryPointing(Words& words);
    bool TryMenus(Words& words);
    bool TryWatching(Words& words);

    void Launch(bool keepSaves);
    void Start(Words& words);
    void Repeat(Words& words, std::span<const Step> body);
    void WaitUntil(Words& words);
    void Walk(Words& words);
    void Jump(Words& words);
    void SteerToward(float x);
    void Turn(Words& words);
    void MovePointer(Words& words);
    void WatchForDeaths();

    Session& session;
    std::optional<Hands> hands;
    std::string place;
    /// The direction that `hold` keeps up between moves.
    int heldDirection = 0;
    int knownDeaths = 0;
    int allowedDeaths = 0;
};

}  // namespace playtest
