#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "words.h"

namespace Ruvek {
class RVKCharacterController;
}

// What a script can see of the game. Nothing here changes it.
namespace playtest {

class Session;

/// The active node of that name nearest to the dog, else an inactive one, else nothing. "Gate/Lever" is a Lever
/// somewhere below a Gate, and "dog" is the hero.
engine::Ref<engine::Node> FindNode(std::string_view name);
/// Throws when there is none.
engine::Node& RequireNode(std::string_view name);
Ruvek::RVKCharacterController& RequireDog();

/// Where the middle of a node's rectangle or collider is on the screen, moved by `offset` in its world.
engine::Vec2 OnScreen(const engine::Node& node, engine::Vec2 offset = {});
engine::Vec2 OnScreen(engine::Vec2 worldPoint);
engine::Vec2 InWorld(engine::Vec2 screenPoint);

/// A place on the screen, looked up anew each time, since things and the camera move.
using Spot = std::function<engine::Vec2()>;
Spot ReadSpot(Words& words);
/// A world x: a number, or a node's with an optional offset.
std::function<float()> ReadX(Words& words);

using Condition = std::function<bool()>;
Condition ReadCondition(Words& words, const Session& session);

int DeathCount();
/// The deaths since the level now played was first loaded, so that a level's script counts the same after other levels.
int LevelDeathCount();
/// Called each frame, and with `launched` on each launch, to see where a level begins.
void WatchLevel(bool launched = false);
/// Whether the level is running and the player steers the dog.
bool DogIsInControl();
/// Where things stand, for a failure's message.
std::string DescribeGame();
std::string DescribeNode(const engine::Node& node);

}  // namespace playtest
