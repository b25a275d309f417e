#include "monkey.h"

#include <fmt/core.h>

#include <random>

#include "core/flow/scene_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scenes.h"
#include "hero/rvk_character_controller.h"
#include "player.h"
#include "ui/screens/canvas_switcher.h"

namespace playtest {
namespace {

using engine::Vec2;

// Longer than any scene that takes the dog away from the player, and than a death and its respawn.
constexpr float kOutOfControlSeconds = 30;
// A collider can push the dog into the ground for a moment; staying there is the fault.
constexpr float kBuriedSeconds = 1;
constexpr float kBelowWorldSeconds = 3;
constexpr float kBelowWorldMetres = 20;
constexpr float kMenuSeconds = 10;

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The middle of the dog's body, which no solid thing should hold.
Vec2 DogMiddle(const Ruvek::RVKCharacterController& dog) {
    const auto collider = dog.GetNode().Get<engine::Collider>();
    return collider ? Vec2(collider->Bounds().Center()) : Vec2(dog.GetNode().Position());
}

bool IsBuried(const Ruvek::RVKCharacterController& dog) {
    std::array<engine::Hit, 16> buffer;
    for (const engine::Hit& hit : engine::Physics::FindAt(DogMiddle(dog), {}, buffer)) {
        const engine::Collider& ground = *hit.collider;
        if (!ground.IsTrigger() && !ground.GetBody() && !ground.GetNode().IsInside(dog.GetNode())) return true;
    }
    return false;
}

/// The lowest point of anything solid in the level.
float FloorOfTheWorld() {
    float lowest = engine::kInfinity;
    for (const auto& collider : engine::Scenes::FindAll<engine::Collider>()) {
        if (!collider->IsTrigger()) lowest = std::min(lowest, collider->Bounds().min.y);
    }
    return lowest;
}

/// Watches every frame for what is never allowed, counting how long a fault that may pass has lasted.
class Watchman {
public:
    /// Call once the level has started.
    void Reset() {
        outOfControl = buried = belowWorld = outOfGame = 0;
        floor = FloorOfTheWorld();
        level = Ruvek::SceneManager::loadedScene()->Level();
    }

    void Look(float seconds) {
        for (const auto& body : engine::PhysicsWorld::Current().bodies) {
            if (!IsFinite(body->GetNode().Position()))
                throw GameFault(fmt::format("{} is at NaN", body->GetNode().Label()));
        }
        const auto dog = Ruvek::SceneManager::GetPlayer();
        const auto scene = Ruvek::SceneManager::loadedScene();
        // Once the level is won the game goes on to the next, which has a test of its own.
        const bool inGame = Ruvek::CanvasSwitcher::isGame() && scene && scene->Level() == level;
        outOfGame = inGame ? 0 : outOfGame + seconds;
        if (!dog || !inGame) return;
        const Vec2 place = dog->GetNode().Position();
        if (!IsFinite(place) || !IsFinite(dog->velocity())) throw GameFault("the dog is at NaN");
        Count(buried, IsBuried(*dog), seconds, kBuriedSeconds, "the dog is inside the ground");
        Count(belowWorld, place.y < floor - kBelowWorldMetres, seconds, kBelowWorldSeconds,
              "the dog fell out of the world");
        Count(outOfControl, !DogIsInControl(), seconds, kOutOfControlSeconds, "the game kept the dog from the player");
    }

    /// In menus, or in another level, for a while.
    bool IsAway() const { return outOfGame > kMenuSeconds; }

private:
    static void Count(float& lasted, bool now, float seconds, float limit, std::string_view fault) {
        lasted = now ? lasted + seconds : 0;
        if (lasted > limit) throw GameFault(fmt::format("{} for {:.0f} s", fault, lasted));
    }

    float outOfControl = 0, buried = 0, belowWorld = 0, outOfGame = 0;
    float floor = 0;
    engine::Ref<Ruvek::LevelAsset> level;
};

/// A player who knows nothing of the level.
class RandomPlayer {
public:
    RandomPlayer(Session& session, Player& player, std::uint64_t seed)
        : session(session), player(player), random(seed) {}

    void Act() {
        Hands& hands = player.GetHands();
        const int choice = Pick(12);
        if (session.settings.verbose) fmt::print("  act {} ({})\n", choice, DescribeGame());
        switch (choice) {
            case 0:
            case 1: hands.Steer(Pick(3) - 1); break;
            case 2: hands.HoldJump(Pick(2) == 0); break;
            case 3:
                hands.Grab(ScreenSpot());
                hands.Drop();
                break;
            case 4:
                hands.Grab(ScreenSpot());
                hands.MoveTo(ScreenSpot(), Uniform(0.05f, 1.5f));
                hands.Drop();
                break;
            case 5: hands.Click(Pick(4) == 0 ? kBack : kSubmit); break;
            case 6: hands.Click(std::array{kLeft, kRight, kUp, kDown, kNextTab, kPreviousTab}[Pick(6)]); break;
            case 7: hands.CurrentDevice() == Device::Pad ? hands.UnplugPad() : hands.PlugPad(); break;
            case 8:
                // As when the player leaves for another program: the main loop runs no frames meanwhile.
                engine::Application::Current().SetPaused(true);
                engine::Application::Current().SetPaused(false);
                break;
            case 9: session.frameSeconds = 1 / Uniform(15, 240); break;
            default: break;
        }
        session.RunSeconds(Uniform(0.02f, 1.2f));
    }

private:
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    float Uniform(float from, float to) { return std::uniform_real_distribution(from, to)(random); }
    Spot ScreenSpot() {
        const Vec2 spot = engine::Window::Size() * Vec2(Uniform(0.02f, 0.98f), Uniform(0.02f, 0.98f));
        return [spot] { return spot; };
    }

    Session& session;
    Player& player;
    std::mt19937_64 random;
};

}  // namespace

void Monkey(const std::string& level, int frames, Settings settings) {
    const std::uint64_t seed = settings.options.seed;
    Session session(std::move(settings));
    Player player(session);
    Watchman watchman;
    int frame = 0;
    session.measure = [&](const engine::FrameCost&, std::size_t) {
        ++frame;
        watchman.Look(session.frameSeconds);
    };

    std::uint64_t round = 0;
    for (const std::string& checkpoint : player.CheckpointsOf(level)) {
        const auto fail = [&](const std::exception& failure) {
            return std::runtime_error(fmt::format("{} at {}, frame {} of seed {}: {}\n  ({})", level, checkpoint, frame,
                                                  seed, failure.what(),
                                                  session.IsRunning() ? DescribeGame() : "the game is not running"));
        };
        try {
            player.StartAt(level, checkpoint);
            // The dog dies often at random; that is play, not a fault.
            session.afterFrame = nullptr;
            watchman.Reset();
            frame = 0;
            RandomPlayer monkey(session, player, seed + ++round);
            while (frame < frames) {
                try {
                    monkey.Act();
                } catch (const GameFault&) {
                    throw;
                } catch (const std::runtime_error& failure) {
                    // What the hands cannot do, such as reaching a spot with the pad's cursor in time, is no fault.
                    if (session.settings.verbose) fmt::print("  hands: {}\n", failure.what());
                }
                if (watchman.IsAway()) {
                    player.StartAt(level, checkpoint);
                    session.afterFrame = nullptr;
                    watchman.Reset();
                }
            }
            session.Quit();
            session.CheckEnding();
        } catch (const std::exception& failure) {
            session.measure = nullptr;
            throw fail(failure);
        }
        fmt::print("{} {}: {} frames of play without a fault\n", level, checkpoint, frames);
    }
}

}  // namespace playtest
