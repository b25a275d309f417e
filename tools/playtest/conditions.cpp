/*
 * Turns the words of a script's condition into a callable that tests the running game.
 * ReadCondition joins tests with "and" and "or"; ReadSimple tries its fixed phrases first, then
 * hands over to ReadNodeTest, which falls back on ReadFieldTest. Words are used up while the
 * condition is read, but nodes, levels and saves are looked up anew at each test, so a condition
 * may be read before the scene it speaks of is loaded. Words that fit nothing throw while reading.
 */
#include <fmt/core.h>

#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/reader.h"
#include "engine/content/type_info.h"
#include "engine/content/value_type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/text/text_box.h"
#include "hero/rvk_character_controller.h"
#include "services/achievements/achievements_constants.h"
#include "session.h"
#include "sight.h"
#include "ui/screens/canvas_switcher.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Ref;
using Ruvek::SaveManager;
using Ruvek::SceneManager;

/// Reads "< 3", "> 3", "= 3" or "= 3 +- 0.5".
Condition ReadComparison(Words& words, std::function<float()> measure) {
    // The relation and the number are taken once, here; `measure` is called again at each test.
    const std::string relation = words.Word();
    const float value = words.Number();
    if (relation == "<") return [=] { return measure() < value; };
    if (relation == ">") return [=] { return measure() > value; };
    if (relation != "=") throw std::runtime_error(fmt::format("expected <, > or =, found '{}'", relation));
    // The slack is read as the lambda is made, so "+-" and its number are used up with the rest of
    // the condition. "= 3 +- 0.5" holds from 2.5 to 3.5; without the option the value may be off
    // by 0.001.
    return [=, slack = words.Option("+-", 0.001f)] { return std::abs(measure() - value) <= slack; };
}

// Throws when no scene is loaded, so a test that needs a level raises an error between levels
// instead of coming out false.
const Ruvek::LevelAsset& LoadedLevel() {
    if (!SceneManager::loadedScene()) throw std::runtime_error("no level is loaded");
    return *SceneManager::loadedScene()->level;
}

// A set that does not exist counts as 0, so the comparisons work before anything is collected.
int CountOf(const Ruvek::GuidSet& set) {
    return set ? set->Count() : 0;
}

// The level's asset says what there is to find and the save says what was found; the two counts
// must be equal for each kind. A level without checkpoints passes the first part.
bool EverythingIsFound() {
    const Ruvek::LevelAsset& level = LoadedLevel();
    const auto visited = [&](const auto& checkpoint) {
        return SaveManager::HasCheckpoint(level.guid, checkpoint->guid);
    };
    return std::ranges::all_of(level.checkpoints, visited) &&
           SaveManager::GetBonesInLevel(level) == level.bones.Count() &&
           SaveManager::GetBulbsInLevel(level) == level.bulbs.Count() &&
           SaveManager::GetSkinsInLevel(level) == level.skins.Count();
}

// Only the part of an id before its first tab is matched, though the whole entry goes to
// HasAchievement. The leading dot makes the word match a full last part: "bones" fits
// "level.bones" but not "level.allbones". The first match wins.
Condition ReadAchievement(Words& words) {
    const std::string suffix = "." + words.Word();
    for (std::string_view id : Ruvek::AchievementsConstants::array) {
        if (id.substr(0, id.find('\t')).ends_with(suffix)) return [id] { return SaveManager::HasAchievement(id); };
    }
    throw std::runtime_error(fmt::format("no achievement ends in '{}'", suffix));
}

// Being grounded is not enough, as the ground may be another node's. The colliders in a circle of
// radius 0.25 around the dog must include one that lies inside `node`. The buffer has room for
// eight hits.
bool DogStandsOn(const Node& node) {
    Ruvek::RVKCharacterController& dog = RequireDog();
    const auto isPart = [&](const engine::Hit& hit) { return hit && hit.collider->GetNode().IsInside(node); };
    std::array<engine::Hit, 8> underPaws;
    return dog.isGrounded() &&
           std::ranges::any_of(engine::Physics::FindInCircle(dog.position(), 0.25f, dog.platformMask, underPaws),
                               isPart);
}

// Finds the text anywhere within a live text box, with upper and lower case told apart.
bool ShowsText(const std::string& text) {
    return std::ranges::any_of(engine::Scenes::FindAll<engine::TextBox>(),
                               [&](const auto& box) { return box->IsLive() && box->text.find(text) != text.npos; });
}

/// Reads "Type.field" and what it should be.
Condition ReadFieldTest(Words& words, const std::string& name) {
    // The path is split at its first dot. Without a dot the whole word serves as both type and
    // field name, which normally ends in the error below.
    const std::string path = words.Word();
    const engine::TypeInfo* type = engine::TypeInfo::Find(path.substr(0, path.find('.')));
    const engine::FieldInfo* field = type ? type->FindField(path.substr(path.find('.') + 1)) : nullptr;
    // ReadSimple and ReadNodeTest end up here with whatever they do not know, so a misspelt
    // condition is reported by this message too.
    if (!field) throw std::runtime_error(fmt::format("'{}' is no condition and no Type.field", path));

    // The type and field are settled while reading; the node and its component are searched for at
    // each test. A component of a derived type fits as well, and the first that fits is read.
    const auto read = [=] {
        for (const auto& component : RequireNode(name).Components()) {
            if (component->GetType().Is(*type)) return field->Get(*component);
        }
        throw std::runtime_error(fmt::format("'{}' has no {}", name, type->Name()));
    };
    // Without "is" the field is compared as a number: an Int through `integer`, any other kind
    // through the first of its numbers.
    if (!words.Take("is")) {
        return ReadComparison(words, [read] {
            return read().kind == engine::Value::Kind::Int ? static_cast<float>(read().integer) : read().numbers.x;
        });
    }
    // "~" is YAML's null: an empty reference, text or number.
    const std::string word = words.Word();
    const engine::Data text{.kind = word == "~" ? engine::Data::Kind::Null : engine::Data::Kind::Scalar, .text = word};
    // The wanted value is read once, by the reader and for the field's own type. All four parts
    // are compared, so the kind needs no switch; objects are equal only if they are the same
    // object.
    return [read, wanted = engine::Reader().ReadValue(text, *field->type)] {
        const engine::Value value = read();
        return value.integer == wanted.integer && value.numbers == wanted.numbers && value.text == wanted.text &&
               value.object.Target() == wanted.object.Target();
    };
}

// The name comes first and the test after it, as in "Door is active".
Condition ReadNodeTest(Words& words) {
    const std::string name = words.Word();
    // A node that does not exist is simply not active, whereas "is inactive" needs the node to be
    // there.
    if (words.Take("is active")) return [name] { return FindNode(name) && FindNode(name)->IsActive(); };
    if (words.Take("is inactive")) return [name] { return !RequireNode(name).IsActive(); };
    if (words.Take("has focus"))
        return [name] {
            // Without the first test, no selection and a missing node would both be null and count
            // as equal.
            return engine::EventRouter::Current()->Selected() &&
                   engine::EventRouter::Current()->Selected() == FindNode(name);
        };
    if (words.Take("x")) return ReadComparison(words, [name] { return RequireNode(name).Position().x; });
    if (words.Take("y")) return ReadComparison(words, [name] { return RequireNode(name).Position().y; });
    if (words.Take("angle"))
        return ReadComparison(words, [name] { return engine::AngleDifference(0, RequireNode(name).Angle()); });
    return ReadFieldTest(words, name);
}

// The fixed phrases come before node names, so a node whose name begins like one of them is read
// as that phrase. "not" covers just the one test after it: "not a and b" means (not a) and b.
Condition ReadSimple(Words& words, const Session& session) {
    if (words.Take("not")) return [inner = ReadSimple(words, session)] { return !inner(); };

    if (words.Take("dog is grounded")) return [] { return RequireDog().isGrounded(); };
    if (words.Take("dog is ready")) return [] { return DogIsInControl() && RequireDog().isGrounded(); };
    if (words.Take("dog is in control")) return DogIsInControl;
    if (words.Take("dog is on")) return [name = words.Word()] { return DogStandsOn(RequireNode(name)); };
    if (words.Take("time is frozen")) return [] { return engine::Clock::Scale() == 0; };

    if (words.Take("screen")) return [id = words.Word()] { return Ruvek::CanvasSwitcher::isScreenActive(id); };
    if (words.Take("scene")) return [name = words.Word()] { return engine::Scenes::IsLoaded(name); };
    if (words.Take("text")) return [text = words.Word()] { return ShowsText(text); };
    // Holds the session by reference, so the session must outlive the condition.
    if (words.Take("logged")) return [&session, text = words.Word()] { return session.Logged(text); };

    if (words.Take("checkpoint")) {
        return [name = words.Word()] {
            // False while there is no respawn checkpoint.
            return *SceneManager::respawnCheckpointAsset && (*SceneManager::respawnCheckpointAsset)->Name() == name;
        };
    }
    if (words.Take("level is completed")) return [] { return SaveManager::LevelCompleted(LoadedLevel().guid); };
    if (words.Take("everything is found")) return EverythingIsFound;
    if (words.Take("achievement")) return ReadAchievement(words);
    if (words.Take("bones")) return ReadComparison(words, [] { return CountOf(SaveManager::GetBones()); });
    // Counts the bulbs still to spend: 5 found and 2 spent compare as 3.
    if (words.Take("bulbs"))
        return ReadComparison(words, [] { return CountOf(SaveManager::GetBulbs()) - SaveManager::GetSpentBulbs(); });
    if (words.Take("skins")) return ReadComparison(words, [] { return CountOf(SaveManager::GetSkins()); });
    if (words.Take("level deaths")) return ReadComparison(words, LevelDeathCount);
    if (words.Take("deaths")) return ReadComparison(words, DeathCount);
    if (words.Take("slot")) return ReadComparison(words, SaveManager::CurrentUser);
    // Scaled to percent, so a progress of 0.5 compares as 50.
    if (words.Take("progress"))
        return ReadComparison(words, [] { return 100 * SaveManager::UserGameProgress(SaveManager::CurrentUser()); });
    return ReadNodeTest(words);
}

}  // namespace

// The rest is read by recursion, so grouping runs to the right and "and" does not bind tighter
// than "or": "a and b or c" means a and (b or c). The second half is not tested when the first
// decides, so a lookup in it cannot throw then.
Condition ReadCondition(Words& words, const Session& session) {
    const Condition first = ReadSimple(words, session);
    if (words.Take("and")) return [first, rest = ReadCondition(words, session)] { return first() && rest(); };
    if (words.Take("or")) return [first, rest = ReadCondition(words, session)] { return first() || rest(); };
    return first;
}

}  // namespace playtest
