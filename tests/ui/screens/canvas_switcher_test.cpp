/*
 * Checks how screens replace, cover and close one another, and how loading, pausing and leaving a
 * level tie them to the game clock and the volumes. Many tests change the screens by a call or a
 * key, run some frames and compare the ids in Stack(), where the top one comes first. The sweeps
 * over several screens press the arrow keys to find controls that cannot be reached, and look up
 * the letters shown in the fonts.
 */
#include <set>

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/audio/sound_mixer.h"
#include "engine/content/assets.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/text/characters.h"
#include "engine/ui/text/fonts.h"
#include "hero/rvk_character_controller.h"
#include "ui/screen_test.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/dialog_control.h"
#include "ui/screens/transition_control.h"
#include "ui/settings/language.h"

namespace Ruvek {
namespace {

using CanvasSwitcherTest = ScreenTest;
using engine::Clock::Scale;

TEST_F(CanvasSwitcherTest, GoingBackSwapsTheLastTwoScreensAndUnknownIdsLeaveNoTrace) {
    Show("ENDSCREEN");
    Show("PAUSE");
    CanvasSwitcher::getCurrentScreen()->close();
    // Closing takes effect at once, but the screen before it comes back with the next frame.
    EXPECT_EQ(Stack(), "");
    RunFrames();
    EXPECT_EQ(Stack(), "ENDSCREEN");

    Switcher().showScreenEx("NONSENSE", true);
    EXPECT_EQ(Stack(), "ENDSCREEN");
    // Going back has swapped the two remembered ids, and the unknown one must not have touched
    // them.
    EXPECT_EQ(*CanvasSwitcher::currentScreen, "ENDSCREEN");
    EXPECT_EQ(*CanvasSwitcher::lastScreen, "PAUSE");
}

TEST_F(CanvasSwitcherTest, ScreensHideWhatIsBelowThemAndPopupsDoNot) {
    Show("PAUSE");
    const auto pause = CanvasSwitcher::getCurrentScreen();
    // With false the new screen is laid over PAUSE, which stays open but is no longer drawn.
    Switcher().showScreenEx("ENDSCREEN", false);
    EXPECT_FALSE(pause->canvas->IsEnabled());
    // PAUSE is still open, so the same screen comes back to the top and no second one is made.
    Switcher().showScreenEx("PAUSE", false);
    EXPECT_EQ(CanvasSwitcher::getCurrentScreen(), pause);

    const auto older = Switcher().showConfirmDialog(DIALOG_TYPE::OK, "One", {}, {});
    const auto newer = Switcher().showConfirmDialog(DIALOG_TYPE::OK, "Two", {}, {});
    EXPECT_TRUE(pause->canvas->IsEnabled());
    // The newest popup is sorted above everything, at 32767. The one before it falls back to its
    // place from the bottom: third, after ENDSCREEN and PAUSE.
    EXPECT_EQ(older->canvas->sortingOrder, 3);
    EXPECT_EQ(newer->canvas->sortingOrder, 32767);

    // Taking a screen out of the middle uncovers the one it hid, even with popups above.
    Switcher().closeScreen(pause);
    EXPECT_EQ(Stack(), "CONFIRM_DIALOG CONFIRM_DIALOG ENDSCREEN");
    EXPECT_TRUE(CanvasSwitcher::getActiveScreen("ENDSCREEN")->canvas->IsEnabled());
}

TEST_F(CanvasSwitcherTest, TheSettingsIdsOpenOneScreenOnDifferentPages) {
    // A settings screen of four pages, each 1280 of the 5120 wide, with tab buttons for the first
    // three.
    WriteFile("templates/pages.yaml", R"(
from: ui/kit/screen
components:
  CanvasControl: {screenID: SETTINGS, snapper: .}
  Pager: {content: ./Pages}
  ScrollSelector: {canvasControl: ., tabButtons: [$Zero, $One, $Two]}
children:
  - name: Pages
    components: {AnchoredRect: {size: [5120, 720]}, RowLayout: {itemWidth: Fill}}
    children: [{name: Zero, from: ui/kit/button}, {name: One, from: ui/kit/button}, {name: Two, from: ui/kit/button}, {}]
)");
    Switcher().settings = engine::Assets::Load<CanvasControl>("templates/pages");
    // STATS and SLOTS share page 3, which has no tab here. SKINS comes last, so the focus is on
    // its tab, Two, after the loop.
    for (const auto& [id, page] : {std::pair{"STATS", 3}, {"SLOTS", 3}, {"SETTINGS", 1}, {"SKINS", 2}}) {
        Show(id);
        EXPECT_EQ(CanvasSwitcher::getCurrentScreen().As<CanvasControl>()->snapper->CurrentPage(), page) << id;
    }
    EXPECT_EQ(Focus(), "Two");
}

TEST_F(CanvasSwitcherTest, LoadsPausesResumesAndLeavesALevel) {
    BeginLoading("levels/yard");
    RunFrames();
    EXPECT_EQ(Stack(), "LOADING");
    ASSERT_TRUE(Reaches("GAME"));
    // Pressed as soon as GAME appears, while the iris is still opening, Escape must not pause.
    Type("Escape");
    EXPECT_TRUE(CanvasSwitcher::isGame()) << "the opening iris would set time going behind the pause screen";

    RunSeconds(1);
    // Half speed before the pause shows that resuming sets the clock to 1 and does not bring back
    // the earlier value.
    engine::Clock::SetScale(0.5f);
    Type("Escape");
    EXPECT_EQ(Stack(), "PAUSE");
    EXPECT_EQ(Scale(), 0);
    Type("Escape");
    EXPECT_EQ(Stack(), "GAME");
    EXPECT_EQ(Scale(), 1);

    ScreenControl::CanPauseGame = false;
    Type("Escape");
    EXPECT_EQ(Stack(), "GAME");
    // The flag is static and would keep its value, and the steps below need to pause again.
    ScreenControl::CanPauseGame = true;

    Type("Escape");
    Click("Home");
    EXPECT_EQ(Stack(), "CONFIRM_DIALOG PAUSE");
    Type("Escape");
    EXPECT_EQ(Stack(), "PAUSE");
    // The dialog has come and gone without being remembered as a screen.
    EXPECT_EQ(*CanvasSwitcher::lastScreen, "GAME");

    Click("Home");
    // Return accepts the dialog, where Escape turned it down before.
    Type("Return");
    ASSERT_TRUE(Reaches("MAIN"));
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(SceneManager::loadedScene());
}

TEST_F(CanvasSwitcherTest, TheKeyThatResumesDoesNotAlsoMakeTheDogJump) {
    Play();
    // Gives the dog time to come to rest, so that the height read next is that of standing.
    RunSeconds(3);
    const float ground = Dog().GetNode().Position().y;
    Type("Escape");
    // The key stays down. It resumes the game, and had the dog taken the same press for a jump, it
    // would be off the ground after 0.2 seconds.
    engine::VirtualKeyboard::Press("Space");
    RunSeconds(0.2f);
    EXPECT_EQ(Stack(), "GAME");
    EXPECT_NEAR(Dog().GetNode().Position().y, ground, 0.01f);
}

TEST_F(CanvasSwitcherTest, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
    Switcher().loadLevel(engine::Assets::Create<LevelAsset>("Nowhere"), {});
    ASSERT_TRUE(Reaches("MAIN"));
    ExpectError("'Nowhere' could not be loaded");
    // A failed load must not leave a handler waiting for a scene that never comes.
    EXPECT_FALSE(*SceneManager::OnAddSceneHandler);
}

TEST_F(CanvasSwitcherTest, TheFadeFollowsTheSavedVolumesOnEveryChannel) {
    const auto decibels = [](const char* parameter) { return Switcher().audioMixer->Decibels(parameter); };
    SaveManager::SetMusicVolume(0.1f);
    SaveManager::SetSoundVolume(0.01f);
    Show("PAUSE");
    // Long enough for the fade between the channels to be over.
    RunSeconds(3.1f);
    // Decibels are 20 * log10 of the volume: 0.1 gives -20 and 0.01 gives -40. A channel that is
    // faded out stands at -80, here the game's sounds and further below the menu's music.
    EXPECT_NEAR(decibels("musicVolume"), -20, 0.01);
    EXPECT_NEAR(decibels("uiVolume"), -40, 0.01);
    EXPECT_EQ(decibels("soundVolume"), -80);

    Show("GAME");
    RunSeconds(3.1f);
    EXPECT_EQ(decibels("musicVolume"), -80);
    EXPECT_NEAR(decibels("soundVolume"), -40, 0.01);
    EXPECT_NEAR(decibels("inGameMusicVolume"), -20, 0.01);
}

TEST_F(CanvasSwitcherTest, AProgressPopupSpinsInFrozenTimeAndIgnoresBack) {
    Show("GAME");
    engine::Clock::SetScale(0);
    const auto popup = Switcher().showConfirmDialog(DIALOG_TYPE::PROGRESS, "Wait", {}, {});
    Type("Escape");
    EXPECT_EQ(Stack(), "CONFIRM_DIALOG GAME");
    EXPECT_FALSE(CanvasSwitcher::isGame());
    const float angle = Part("Progress").LocalAngle();
    RunSeconds(0.25f);
    // The angle falls by a full turn a second, so by 90 degrees in a quarter. Adding 360 before
    // the remainder keeps the difference positive when the angle wraps, and 7 degrees allow for
    // the length of a frame.
    EXPECT_NEAR(std::fmod(angle - Part("Progress").LocalAngle() + 360, 360.f), 90, 7);
}

TEST_F(CanvasSwitcherTest, TheQuitPromptQuitsOnlyOnOk) {
    Show("PAUSE");
    // Cancel is tried first, while no quit has been requested yet.
    for (const std::string answer : {"Cancel", "OK"}) {
        Switcher().showQuitPrompt();
        RunFrames(2);
        Click(answer);
        EXPECT_EQ(application->QuitRequested(), answer == "OK");
    }
}

TEST_F(CanvasSwitcherTest, TheTransitionRemovesItself) {
    Switcher().showTransition();
    // Covers both halves of the animation, which are logged as they end, and the removal after
    // them.
    RunSeconds(1.2f);
    EXPECT_TRUE(Logged("[HALF ANIMATION]") && Logged("[FULL ANIMATION]"));
    EXPECT_FALSE(engine::Scenes::Find<TransitionControl>());
}

TEST_F(CanvasSwitcherTest, TheArrowKeysReachEveryButton) {
    for (const std::string id : {"PAUSE", "WINSCREEN", "ENDSCREEN", "DEATHSCREEN"}) {
        Show(id);
        // The button that has the focus at first counts as reached. Names are gathered and their
        // number compared, so the buttons of a screen need names that differ.
        std::set<std::string> reached{Focus()};
        for (const char* key : {"Left", "Right"}) {
            for (int i = 0; i < 4; ++i) {
                Type(key);
                reached.insert(Focus());
            }
        }
        EXPECT_EQ(reached.size(),
                  CanvasSwitcher::getCurrentScreen()->GetNode().FindAllBelow<engine::PushButton>().size())
            << id;
    }
}

TEST_F(CanvasSwitcherTest, EveryScreenShowsOnlyLettersThatTheFontsHave) {
    std::set<std::string> faults;
    for (int language = 0; language < 3; ++language) {
        Language::Step(1);
        for (const char* id : {"MAIN", "SETTINGS", "SKINS", "SLOTS", "STATS", "LOADING", "GAME", "PAUSE", "WINSCREEN",
                               "ENDSCREEN", "DEATHSCREEN", "MAPCONTROLS"}) {
            // Closes what is open first, so that the screen comes up anew in the language just
            // chosen.
            Switcher().closeAll();
            RunFrames(2);
            Show(id);
            RunSeconds(0.5f);
            for (const auto& box : CanvasSwitcher::getCurrentScreen()->GetNode().FindAllBelow<engine::TextBox>()) {
                std::string_view text = box->text;
                while (!text.empty()) {
                    // Takes one whole character off the front of `text`, which may be several
                    // bytes, until nothing is left. Glyph 0 is the one fonts keep for letters they
                    // lack, so finding it counts as a fault.
                    const char32_t letter = engine::TakeCharacter(text);
                    // Bold text is looked up in the bold font, as a letter may be in one and not
                    // in the other.
                    const auto weight = box->bold ? engine::FontWeight::Bold : engine::FontWeight::Regular;
                    // Control characters are laid out as spaces.
                    if (letter >= U' ' && engine::Fonts::Get().Find(letter, weight).index == 0)
                        faults.insert(fmt::format("{} in {}: {}", box->GetNode().Name(), id, box->text));
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// Every control of the screens of the menu can be reached from every other by the arrow keys alone.
TEST_F(CanvasSwitcherTest, TheArrowKeysReachEveryControlOfTheMenu) {
    const auto usable = [] {
        std::set<engine::Node*> controls;
        for (const auto& control : CanvasSwitcher::getCurrentScreen()->GetNode().FindAllBelow<engine::Focusable>()) {
            // Some are for pointers only, such as the page arrows; keys reach what they do by other controls.
            if (control->IsUsable() && control->navigation.mode != engine::NavigationLinks::Mode::None)
                controls.insert(&control->GetNode());
        }
        return controls;
    };
    // Walks the controls as a graph, starting from the one in focus. From each control found it
    // tries the four arrows by real key presses, and `seen` keeps a control from being queued
    // twice, so the walk ends when no new one turns up.
    const auto reachable = [this] {
        std::set<engine::Node*> seen{Switcher().eventSystem->Selected().Get()};
        std::vector<engine::Node*> todo(seen.begin(), seen.end());
        while (!todo.empty()) {
            engine::Node* from = todo.back();
            todo.pop_back();
            for (const char* key : {"Left", "Right", "Up", "Down"}) {
                // Goes back to the starting control for each key, since the key before may have
                // moved the focus, and runs a frame so that the selection has settled.
                Switcher().eventSystem->Select(*from);
                RunFrames();
                Type(key);
                engine::Node* to = Switcher().eventSystem->Selected().Get();
                if (to && seen.insert(to).second) todo.push_back(to);
            }
        }
        return seen;
    };
    // Moving on to another page brings its controls, so those in view at first are the ones to reach.
    const auto unreached = [&] {
        // Lets the screen come to rest before its controls are listed.
        RunSeconds(1);
        std::string names;
        const auto controls = usable();
        const auto reached = reachable();
        for (engine::Node* control : controls) {
            if (!reached.contains(control)) names += control->Parent()->Name() + "/" + control->Name() + "; ";
        }
        return names;
    };
    Show("MAIN");
    EXPECT_EQ(unreached(), "") << "MAIN";
    for (const std::string page : {"SETTINGS", "SKINS", "SLOTS", "STATS", "MAPCONTROLS"}) {
        // Starts from an empty stack, so that the focus is set by the page opened next and not
        // left over from the walk before.
        Switcher().closeAll();
        Show(page);
        EXPECT_EQ(unreached(), "") << page;
    }
}

}  // namespace
}  // namespace Ruvek
