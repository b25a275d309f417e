/*
 * Turns parsed script steps into input for a running game and throws at the first step that cannot
 * be carried out. A step's words go first to the set-up verbs, then, with the game launched if
 * need be, to each group of verbs until one knows the verb; words left over are an error. The
 * verbs act through `hands` and let time pass through the session, whose frame hooks feed the
 * hands and count deaths. A launch replaces `hands`, so one must come before any verb that uses
 * them.
 */
#include "player.h"

#include <fmt/core.h>

#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"
#include "hero/camera/black_cam.h"
#include "hero/rvk_character_controller.h"
#include "ui/screens/canvas_switcher.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vec2;
using Ruvek::LevelAsset;

// This and the next two are limits that a script can change for one step with `within`; this one
// also bounds the start of a level, where a script cannot.
constexpr float kWaitSeconds = 15;
constexpr float kWalkSeconds = 30;
constexpr float kJumpSeconds = 8;
constexpr float kDragSeconds = 0.8f;
constexpr float kTurnDegreesPerSecond = 180;
// What is dragged trails the pointer, and needs a moment to catch up.
constexpr float kCatchUpSeconds = 0.3f;
// Bounds only `repeat until`; a `repeat` with a number runs as often as it says.
constexpr int kMostRepeats = 200;
// In the air the dog coasts about as far as it goes in this many physics steps.
constexpr float kCoastingSteps = 7;
// Used both for arriving on foot and as the dead zone when steering in the air, so a change alters
// walks and jumps alike.
constexpr float kCloseEnough = 0.08f;
// In the order of the Device enum, whose values index this array in AppliesHere.
constexpr std::string_view kDeviceNames[] = {"keyboard", "pad", "touch", "remote"};

// Matches the scene name of the levels the game lists; a level outside that list is loaded as an
// asset of that name.
Ref<LevelAsset> FindLevel(const std::string& name) {
    for (const auto& level : Ruvek::GameAsset::Instance()->levels) {
        if (level->levelSceneName == name) return level;
    }
    return engine::Assets::Load<LevelAsset>(name);
}

Ref<Ruvek::CheckpointAsset> FindCheckpoint(const LevelAsset& level, const std::string& name) {
    for (const auto& checkpoint : level.checkpoints) {
        if (checkpoint->Name() == name) return checkpoint;
    }
    throw std::runtime_error(fmt::format("the level has no checkpoint '{}'", name));
}

// Gives -1 or 1 as Hands::Steer takes it. Without a direction it returns nothing, and the caller
// reads on from the same word.
std::optional<int> TakeDirection(Words& words) {
    if (words.Take("left")) return -1;
    return words.Take("right") ? std::optional(1) : std::nullopt;
}

float DogX() {
    return RequireDog().GetNode().Position().x;
}

}  // namespace

Player::Player(Session& session) : session(session) {
    session.beforeFrame = [this] { hands->BeforeFrame(); };
    session.afterFrame = [this] { WatchForDeaths(); };
}

Player::~Player() {
    // Both hooks hold `this`, and the session can outlive the player.
    session.beforeFrame = session.afterFrame = nullptr;
}

void Player::Play(std::span<const Step> steps) {
    try {
        Run(steps);
        hands.reset();
        session.Quit();
        session.CheckEnding();
    } catch (const std::exception& failure) {
        // Described before anything below can change the state of the game.
        const std::string state = session.IsRunning() ? DescribeGame() : "the game is not running";
        // The hands may be gone by now, and a further death would throw again, so neither hook may
        // run during the screenshot.
        session.beforeFrame = session.afterFrame = nullptr;
        if (session.IsRunning()) engine::Guarded(nullptr, [&] { session.Screenshot("failure"); });
        throw std::runtime_error(fmt::format("{}\n  {}\n  ({})", place, failure.what(), state));
    }
}

void Player::StartAt(const std::string& level, const std::string& checkpoint) {
    // Written as the words of a `start` line so that scripts and direct callers share one path.
    // Level "Docks" with checkpoint "Pier" gives `at "Docks" "Pier"`; an empty checkpoint leaves
    // the second name out, which Start reads as the level's beginning.
    Words words(fmt::format("at \"{}\" {}", level, checkpoint.empty() ? "" : fmt::format("\"{}\"", checkpoint)));
    Start(words);
}

std::vector<std::string> Player::CheckpointsOf(const std::string& level) {
    if (!session.IsRunning()) Launch(false);
    std::vector<std::string> names;
    for (const auto& checkpoint : FindLevel(level)->checkpoints) names.push_back(checkpoint->Name());
    // A level without checkpoints still gives one empty name, so a caller that loops over the
    // names plays it once from its start.
    if (names.empty()) names.emplace_back();
    return names;
}

void Player::Run(std::span<const Step> steps) {
    for (const Step& step : steps) Run(step);
}

void Player::Run(const Step& step) {
    place = step.place;
    // A copy, because reading uses the words up and a step in a `repeat` body runs many times.
    Words words = step.words;
    if (!AppliesHere(words)) return;
    if (!TrySetUp(words)) {
        // A script that does not begin with `start` gets its game here, with the saves kept.
        // Set-up verbs come before this, so a date can be set before the launch.
        if (!session.IsRunning()) Launch(true);
        if (session.settings.verbose) fmt::print("{}  ({})\n", place, DescribeGame());
        if (words.Take("repeat")) {
            Repeat(words, step.body);
        } else if (!TryMoving(words) && !TryPointing(words) && !TryMenus(words) && !TryWatching(words)) {
            throw std::runtime_error(fmt::format("unknown verb '{}'", words.Word()));
        }
    }
    words.ExpectEnd();
}

bool Player::AppliesHere(Words& words) const {
    if (!words.Take("on")) return true;
    // Once there are hands, the device in use counts, which may differ from the one in the
    // settings after a pad was plugged in.
    const Device device = hands ? hands->CurrentDevice() : session.settings.device;
    for (bool listed = false;;) {
        std::string name = words.Word();
        const bool last = name.ends_with(':');
        if (last) name.pop_back();
        if (std::ranges::count(kDeviceNames, name) == 0)
            throw std::runtime_error(fmt::format("unknown device '{}'", name));
        // The loop goes on after a match, so that a misspelt device later in the list is still
        // reported. With a keyboard, `on pad touch:` reads both names and skips the step.
        listed |= name == kDeviceNames[static_cast<int>(device)];
        if (last) return listed;
    }
}

bool Player::TrySetUp(Words& words) {
    if (words.Take("devices")) {
        // This line is for the build, which makes a test of the script for each device.
        while (!words.AtEnd()) words.Word();
    } else if (words.Take("date")) {
        session.settings.options.date = ParseDate(words.Word());
    } else if (words.Take("frame rate")) {
        // The clamp keeps zero out of the division: a rate of 0 becomes 5, or 0.2 s a frame.
        session.frameSeconds = 1 / std::clamp(words.Number(), 5.f, 1000.f);
    } else if (words.Take("expect error")) {
        session.ExpectError(words.Word());
    } else if (words.Take("start")) {
        Start(words);
    } else if (words.Take("relaunch")) {
        Launch(true);
    } else {
        return false;
    }
    return true;
}

void Player::Launch(bool keepSaves) {
    hands.reset();
    session.Launch(keepSaves);
    hands.emplace(session);
    // A direction held or a death allowed before the launch does not carry over into the new game.
    heldDirection = allowedDeaths = 0;
}

void Player::Start(Words& words) {
    Launch(false);
    // A bare `start` stays where the launch leaves the game, so a script can go through the menus
    // itself.
    if (words.AtEnd()) return;
    session.SkipMenus();
    if (words.Take("challenge")) *Ruvek::SceneManager::gameType = Ruvek::SceneManager::GameType::CHALLENGE;
    if (words.Take("with")) {
        Ruvek::CanvasSwitcher::instance()->showScreenNow("GAME", true);
        Ruvek::BlackCam::SetVisible(false);
        // Loads a scene by name without a level, so there is no first spawn to wait for.
        return engine::Scenes::Load(words.Word());
    }

    Ref<LevelAsset> level;
    if (words.Take("in")) {
        // A level made up on the spot, with only its scene name set, for a scene that has no level
        // asset.
        level = engine::Assets::Create<LevelAsset>();
        level->levelSceneName = words.Word();
    } else {
        words.Expect("at");
        level = FindLevel(words.Word());
    }
    Ruvek::CanvasSwitcher::instance()->loadLevel(level, words.AtEnd() ? nullptr : FindCheckpoint(*level, words.Word()));
    session.RunUntil(
        [] { return Ruvek::SceneManager::loadedScene() && Ruvek::SceneManager::loadedScene()->isFirstSpawnEnabled(); },
        kWaitSeconds, "the level did not start");
}

void Player::WatchForDeaths() {
    // The count belongs to the slot, so it means something only while a level is played.
    const int before = std::exchange(knownDeaths, DeathCount());
    // The allowance shrinks only when the count has risen during a spawn. With one death allowed,
    // the first brings it to 0 and passes, the second to -1 and throws.
    if (knownDeaths > before && Ruvek::SceneManager::isSpawning() && --allowedDeaths < 0)
        throw std::runtime_error("the dog died");
}

void Player::Repeat(Words& words, std::span<const Step> body) {
    if (!words.Take("until")) {
        for (int left = engine::RoundToInt(words.Number()); left > 0; --left) Run(body);
        return;
    }
    const std::string opener = place;
    const Condition done = ReadCondition(words, session);
    // The condition is tested before each round, so the body may not run at all, and success in
    // round 200 still counts. Body steps overwrite `place`; putting it back first makes a failure
    // here name the `repeat` line.
    for (int rounds = 0; place = opener, !done(); ++rounds) {
        if (rounds == kMostRepeats) throw std::runtime_error(fmt::format("it did not happen in {} rounds", rounds));
        Run(body);
    }
}

void Player::WaitUntil(Words& words) {
    const Condition done = ReadCondition(words, session);
    session.RunUntil(done, words.Option("within", kWaitSeconds), "it did not happen");
}

bool Player::TryMoving(Words& words) {
    if (words.Take("walk")) {
        Walk(words);
    } else if (words.Take("jump")) {
        // Longer phrases are tried before their own beginnings, here and in TryWatching: `hold`
        // tested before `hold jump` would take its first word.
        Jump(words);
    } else if (words.Take("hold jump")) {
        hands->HoldJump(true);
    } else if (words.Take("release jump")) {
        hands->HoldJump(false);
    } else if (words.Take("hold")) {
        heldDirection = words.Take("left") ? -1 : (words.Expect("right"), 1);
    } else if (words.Take("let go")) {
        heldDirection = 0;
    } else {
        return false;
    }
    // Each verb here ends by going back to the held direction. After `hold right`, a `walk left
    // for 1` ends with the dog walking right again; with nothing held it is told to stop.
    hands->Steer(heldDirection);
    return true;
}

void Player::Walk(Words& words) {
    if (const auto direction = TakeDirection(words)) {
        hands->Steer(*direction);
        if (words.Take("for")) return session.RunSeconds(words.Number());
        words.Expect("until");
        return WaitUntil(words);
    }
    words.Expect("to");
    const auto x = ReadX(words);
    // Chosen once. Arrival is measured along it, so running past the target counts too: from 10 to
    // 4 the direction is -1, and at 4.05 the 0.05 still to go is close enough.
    const int direction = x() < DogX() ? -1 : 1;
    hands->Steer(direction);
    const auto arrived = [&] { return (x() - DogX()) * static_cast<float>(direction) < kCloseEnough; };
    session.RunUntil(arrived, words.Option("within", kWalkSeconds), "the dog did not get there");
}

void Player::SteerToward(float x) {
    // Aims with the place where the dog would coast to, not where it is. At 2 with velocity 0.1
    // that is 2.7, so a target at 2.5 already means steering left, and one at 2.75 letting go.
    const float miss = x - (DogX() + RequireDog().velocity().x * kCoastingSteps);
    hands->Steer(std::abs(miss) < kCloseEnough ? 0 : static_cast<int>(engine::Sign(miss)));
}

void Player::Jump(Words& words) {
    const std::function<float()> x = words.Take("to") ? ReadX(words) : nullptr;
    // With a target this holds only until the button goes down; from then on SteerToward decides
    // every time the condition is checked.
    hands->Steer(TakeDirection(words).value_or(heldDirection));
    const Condition done =
        words.Take("until") ? ReadCondition(words, session) : [] { return RequireDog().isGrounded(); };
    const auto steerUntil = [&](const Condition& condition, float seconds, std::string_view complaint) {
        const auto steerAndLook = [&] {
            if (x) SteerToward(x());
            return condition();
        };
        session.RunUntil(steerAndLook, seconds, complaint);
    };
    session.RunUntil([] { return RequireDog().isGrounded(); }, kJumpSeconds, "the dog found no ground to jump from");
    hands->HoldJump(true);
    // The dog must be seen off the ground first, or the default ending, being grounded, would be
    // true at once.
    steerUntil([] { return !RequireDog().isGrounded(); }, 1, "the dog did not leave the ground");
    hands->HoldJump(false);
    steerUntil(done, words.Option("within", kJumpSeconds), "the jump did not end");
}

bool Player::TryPointing(Words& words) {
    if (words.Take("tap")) {
        hands->Grab(ReadSpot(words));
        hands->Drop();
    } else if (words.Take("drag")) {
        hands->Grab(ReadSpot(words));
        // Each pass is one leg, so a drag can go through several points before it lets go.
        do {
            MovePointer(words);
        } while (!words.AtEnd());
        session.RunSeconds(kCatchUpSeconds);
        hands->Drop();
    } else if (words.Take("turn")) {
        Turn(words);
    } else if (words.Take("grab")) {
        hands->Grab(ReadSpot(words));
    } else if (words.Take("move")) {
        MovePointer(words);
    } else if (words.Take("drop")) {
        hands->Drop();
    } else {
        return false;
    }
    return true;
}

void Player::MovePointer(Words& words) {
    Spot spot;
    if (words.Take("by")) {
        // The goal is fixed once in the world and projected anew at each call, so it holds while
        // the camera moves. From (3, 4), `by 2 1` goes to (5, 5); the braces guarantee that x is
        // read before y.
        spot = [to = InWorld(hands->PointerPosition()) + Vec2{words.Number(), words.Number()}] { return OnScreen(to); };
    } else {
        words.Expect("to");
        spot = ReadSpot(words);
    }
    hands->MoveTo(spot, words.Option("in", kDragSeconds));
}

void Player::Turn(Words& words) {
    const Spot hub = ReadSpot(words);
    words.Expect("by");
    const float degrees = words.Number();
    // The radius is given in world units, so the difference of two projected points turns it into
    // screen units.
    const float radius = OnScreen({words.Option("radius", 0.4f), 0}).x - OnScreen(Vec2()).x;
    const float start = words.Option("from", 0);
    // The angle grows evenly with the fraction, so 720 degrees makes two full turns. From 30 by
    // 90, half way is at 75 degrees.
    const auto rim = [&](float fraction) { return hub() + engine::Direction(start + degrees * fraction) * radius; };
    hands->Grab([&] { return rim(0); });
    // By default the time follows the angle whichever way it turns: -90 degrees takes 0.5 s.
    hands->Sweep(rim, words.Option("in", std::abs(degrees) / kTurnDegreesPerSecond));
    session.RunSeconds(kCatchUpSeconds);
    hands->Drop();
}

bool Player::TryMenus(Words& words) {
    static constexpr std::pair<std::string_view, Button> kClicks[] = {
        {"select left", kLeft}, {"select right", kRight}, {"select up", kUp},     {"select down", kDown},
        {"submit", kSubmit},    {"back", kBack},          {"next tab", kNextTab}, {"previous tab", kPreviousTab}};
    for (const auto& [phrase, button] : kClicks) {
        if (!words.Take(phrase)) continue;
        hands->Click(button);
        return true;
    }
    if (words.Take("press")) {
        hands->PressControl(words.Word());
    } else if (words.Take("focus")) {
        hands->FocusControl(words.Word());
    } else if (words.Take("button")) {
        const std::string name = words.Word();
        hands->Click({name, name});
    } else if (words.Take("plug pad")) {
        hands->PlugPad();
    } else if (words.Take("unplug pad")) {
        hands->UnplugPad();
    } else {
        return false;
    }
    return true;
}

bool Player::TryWatching(Words& words) {
    if (words.Take("wait until")) {
        WaitUntil(words);
    } else if (words.Take("wait")) {
        session.RunSeconds(words.Number());
    } else if (words.Take("allow death")) {
        // Allowances add up: two of these lines before a jump let the dog die twice.
        allowedDeaths = std::max(allowedDeaths, 0) + 1;
    } else if (words.Take("expect")) {
        // Tested once, now; `wait until` is the verb that gives the condition time.
        if (!ReadCondition(words, session)()) throw std::runtime_error("that is not so");
    } else if (words.Take("screenshot")) {
        session.Screenshot(words.Word());
    } else if (words.Take("where")) {
        fmt::print("{}\n", DescribeNode(RequireNode(words.Word())));
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest
