/*
 * Turns the names and coordinates of a script into things in the running game, and puts the state
 * of that game into words. ReadSpot and ReadX consume their words once and return functions that
 * work out the position again at each call. Names are resolved by FindNode, and screen positions
 * go through the main camera unless they lie on a canvas laid out in pixels. The deaths of a level
 * are counted from a mark shared across this code, which WatchLevel must set before
 * LevelDeathCount is asked.
 */
#include "sight.h"

#include <fmt/core.h>

#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/physics/collider.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_router.h"
#include "hero/rvk_character_controller.h"
#include "ui/screens/canvas_switcher.h"
#include "ui/screens/screen_control.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using Ruvek::SceneManager;

/// A canvas on the screen itself is laid out in pixels; one in the world, in its units.
Vec2 CanvasToScreen(const engine::Canvas& canvas, Vec2 point) {
    return canvas.ViewCamera() ? OnScreen(point) : point;
}

// Compares the last part of the path with the node and the rest with its ancestors, by recursion.
// The ancestor need not be the parent: "Gate/Lever" also fits a Lever two levels below a Gate. For
// "A/B/C", a B without an A above it does not end the search; a higher B is tried too.
bool Matches(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0 and the whole path is compared.
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Ref<Node> FindNode(std::string_view name) {
    const auto dog = SceneManager::GetPlayer();
    if (name == "dog") return dog ? &dog->GetNode() : nullptr;
    // Pairs compare their first half first, so an active node 50 units away beats an inactive one
    // at 1. Without a dog, distances are taken from the origin.
    const auto rank = [from = dog ? dog->GetNode().Position2D() : Vec2()](const Node& node) {
        return std::pair(!node.IsActive(), engine::Distance(node.Position2D(), from));
    };
    Ref<Node> best;
    engine::Scenes::Walk(engine::Search::All, [&](Node& node) {
        // The strict comparison keeps the node met first when two rank the same.
        if (Matches(node, name) && (!best || rank(node) < rank(*best))) best = node;
        return true;
    });
    return best;
}

Node& RequireNode(std::string_view name) {
    if (const Ref<Node> node = FindNode(name)) return *node;
    throw std::runtime_error(fmt::format("nothing is named '{}'", name));
}

Ruvek::RVKCharacterController& RequireDog() {
    if (!SceneManager::GetPlayer()) throw std::runtime_error("there is no dog");
    return *SceneManager::GetPlayer();
}

Vec2 OnScreen(Vec2 worldPoint) {
    return Vec2(engine::Camera::Main()->WorldToScreen(engine::ToVec3(worldPoint)));
}

Vec2 InWorld(Vec2 screenPoint) {
    return Vec2(engine::Camera::Main()->ScreenToWorld(engine::ToVec3(screenPoint)));
}

Vec2 OnScreen(const Node& node, Vec2 offset) {
    const auto area = node.Get<engine::AnchoredRect>();
    const auto canvas = engine::Canvas::Around(node);
    // The offset is added before the conversion, so it is in the canvas's own measure: pixels for
    // a canvas on the screen, world units for one in the world. Nodes without a canvas rectangle
    // are placed by their collider's centre, or failing that by their position.
    if (area && canvas) return CanvasToScreen(*canvas, area->WorldRect().Center() + offset);
    const auto collider = node.Get<engine::Collider>();
    return OnScreen((collider ? Vec2(collider->Bounds().Center()) : node.Position2D()) + offset);
}

Spot ReadSpot(Words& words) {
    // Braces guarantee that the numbers are read from left to right, so x comes before y; function
    // arguments would not.
    const auto readPair = [&] { return Vec2{words.Number(), words.Number()}; };
    // The pair is a fraction of the window: "screen 0.5 0.5" is its middle, worked out at each
    // call from the size at that time.
    if (words.Take("screen")) return [fraction = readPair()] { return fraction * engine::Window::Size(); };
    // Tries the number on a copy, so that the real reader still has both numbers left for the
    // pair.
    if (Words(words).TakeNumber()) return [point = readPair()] { return OnScreen(point); };

    const std::string name = words.Word();
    const Vec2 offset = words.Take("+") ? readPair() : Vec2();
    // What is being dragged may vanish on the way, as a cloud does when it merges.
    return [name, offset, node = Ref<Node>(), last = std::optional<Vec2>()]() mutable {
        // The name is looked up on the first call, not while the script is read, so the node may
        // appear later than that. From then on the same node is followed, even if another of that
        // name comes nearer to the dog.
        if (!last) node = RequireNode(name);
        if (!last && !node->IsActive()) throw std::runtime_error(fmt::format("'{}' is not active", name));
        // Once the node is gone, the last known place is returned.
        if (node) last = OnScreen(*node, offset);
        return *last;
    };
}

std::function<float()> ReadX(Words& words) {
    if (const auto x = words.TakeNumber()) return [x] { return *x; };
    const std::string name = words.Word();
    // Unlike in ReadSpot, the name is looked up at once, so the node must exist when the words are
    // read. With a node at x 5, "+ 2" after its name gives 7; if the node vanishes, the last
    // result stays.
    return [node = Ref<Node>(RequireNode(name)), offset = words.Option("+", 0), last = 0.f]() mutable {
        return node ? last = node->Position().x + offset : last;
    };
}

namespace {
// The level that `deathsBeforeLevel` belongs to; empty until a level has been seen since the
// launch.
std::string watchedLevel;
int deathsBeforeLevel = 0;
}  // namespace

void WatchLevel(bool launched) {
    if (launched) watchedLevel.clear();
    const auto scene = SceneManager::loadedScene();
    // Reloading the same level keeps the mark, so deaths add up over retries. Entered with 4
    // deaths in the save, a level reports 2 once the save says 6. Going to another level and back
    // sets a new mark.
    if (!scene || !scene->level || scene->level->guid == watchedLevel) return;
    watchedLevel = scene->level->guid;
    deathsBeforeLevel = DeathCount();
}

int LevelDeathCount() {
    return DeathCount() - deathsBeforeLevel;
}

int DeathCount() {
    // Checked in this order so that the save data is not touched before the settings are
    // initialised; until then the count is 0.
    if (!Ruvek::QualitySettingsManager::WasInited() || !Ruvek::SaveManager::data().stats) return 0;
    return Ruvek::SaveManager::data().stats->deaths;
}

bool DogIsInControl() {
    const auto dog = SceneManager::GetPlayer();
    // The time scale matters as well: with the clock stopped, the dog counts as out of control
    // even if it accepts input.
    return dog && dog->inputControled() && !SceneManager::isSpawning() && Ruvek::CanvasSwitcher::isGame() &&
           engine::Clock::Scale() > 0;
}

std::string DescribeNode(const Node& node) {
    std::string text = fmt::format("{} is at {:.2f} {:.2f}, angle {:.1f}{}", node.Label(), node.Position().x,
                                   node.Position().y, node.Angle(), node.IsActive() ? "" : ", inactive");
    const auto area = node.Get<engine::AnchoredRect>();
    const auto canvas = engine::Canvas::Around(node);
    if (!area || !canvas) return text;
    // Both corners are converted separately, since a canvas in the world has to pass through the
    // camera.
    const Vec2 low = CanvasToScreen(*canvas, area->WorldRect().Min());
    const Vec2 high = CanvasToScreen(*canvas, area->WorldRect().Max());
    return text + fmt::format(", on the screen from {:.0f} {:.0f} to {:.0f} {:.0f}", low.x, low.y, high.x, high.y);
}

std::string DescribeGame() {
    std::string text = fmt::format("after {:.1f} s", engine::Clock::RealNow());
    // A failure can come this early, so the time alone is reported then. Later parts are added
    // only when there is a screen, a focus or a dog.
    if (!Ruvek::QualitySettingsManager::WasInited()) return text;
    if (const auto screen = Ruvek::CanvasSwitcher::getCurrentScreen())
        text += fmt::format(", screen '{}'", screen->screenID);
    if (const auto router = engine::EventRouter::Current(); router && router->Selected())
        text += fmt::format(", focus on '{}'", router->Selected()->Name());
    if (const auto dog = SceneManager::GetPlayer()) {
        const Vec2 position = dog->GetNode().Position2D();
        text += fmt::format(", the dog at {:.2f} {:.2f}{}{}", position.x, position.y,
                            dog->isGrounded() ? "" : " in the air", DogIsInControl() ? "" : " out of control");
    }
    return text;
}

}  // namespace playtest
