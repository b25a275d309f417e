/*
 * Loads small scenes of settings controls that the game itself does not show and works them by
 * mouse and keyboard. A shared base opens a scene and presses nodes by name, and two fixtures on
 * top of it choose the scene. The tests then compare the save manager, the selected control or the
 * current screen with what the input should have led to. The last group also pins down how modules
 * in a list link their controls for the arrow keys.
 */
#include "core/save/save_manager.h"
#include "engine/platform/services/web_service.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/toggle_button.h"
#include "engine/ui/controls/track_control.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/localisation/translations.h"
#include "engine/ui/text/text_box.h"
#include "ui/screen_test.h"
#include "ui/settings/language.h"
#include "ui/settings/modules/video_settings_module.h"

namespace Ruvek {
namespace {

// Takes the place of the real web service, so that a test can read what a button asked to open;
// returning true tells the caller that it worked.
struct RecordingWeb : engine::WebService {
    bool ShowInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

/// A test scene of settings parts, on a canvas of its own, worked by the mouse.
class SettingsPartsTest : public ScreenTest {
protected:
    // To be called after ScreenTest::SetUp. A scene that never gets a current router fails here,
    // before a test can press anything in it.
    void Open(std::string_view scene) {
        engine::Scenes::Load(scene);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(engine::EventRouter::Current()); }));
        RunFrames(3);  // The lists lay themselves out.
    }
    void Press(std::string_view name) { ClickOn(NodeNamed(name)); }
};

/// The parts that no screen of the game uses, in tests/scenes/older_settings.yaml.
class OlderSettingsTest : public SettingsPartsTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open("older_settings");
    }

    static std::string Label() { return NodeNamed("Label").Get<engine::TextBox>()->text; }
};

TEST_F(OlderSettingsTest, TheOlderLanguageChooserGoesRoundAndKeepsItsChoice) {
    EXPECT_EQ(Label(), "English");
    // English is the first language in the round and Japanese the last, so Previous wraps to the
    // end; the first Next wraps back to English and the second reaches Czech.
    Press("Previous");
    EXPECT_EQ(Label(), "Japanese");
    Press("Next");
    Press("Next");
    EXPECT_EQ(Label(), "Czech");
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech") << "the slot records it, or the next text would undo it";
    EXPECT_EQ(Language::Get("UI/PAUSE/SETTINGS"), "Nastavení");
}

TEST_F(OlderSettingsTest, TheSlidersSetAnyVolumeAndTheButtonsTheGraphics) {
    // Fractions between the ends must be stored as they are, so a slider that only switched sound
    // on and off would fail.
    NodeNamed("Sound slider").Get<engine::ValueSlider>()->SetFraction(0.3f);
    NodeNamed("Music slider").Get<engine::ValueSlider>()->SetFraction(0.7f);
    EXPECT_FLOAT_EQ(SaveManager::soundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SaveManager::musicVolume(), 0.7f);

    SaveManager::SetGraphicsDetail(GraphicsSettings::LOW);
    Press("High");
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::HIGH);
    // The line marks the chosen button, and choosing High must also take it away from Low.
    EXPECT_TRUE(NodeNamed("High").Find("Line")->IsActive());
    EXPECT_FALSE(NodeNamed("Low").Find("Line")->IsActive());
}

TEST_F(OlderSettingsTest, AWebButtonOpensItsAddressAndAnEmptyOneNothing) {
    const auto& web = engine::WebService::Install<RecordingWeb>();
    Press("Nowhere");
    Press("Site");
    // ElementsAre wants exactly this sequence, so an entry from the empty address would fail the
    // test.
    EXPECT_THAT(web.opened, testing::ElementsAre("https://example.org/ruvekland"));
    EXPECT_FALSE(Logged("Not a web address"));
}

TEST_F(OlderSettingsTest, TheRecorderSwitchTurnsButRecordsNothing) {
    Press("Recorder");
    EXPECT_TRUE(NodeNamed("Recorder").Get<engine::ToggleButton>()->IsOn());
    EXPECT_FALSE(Logged("record"));
}

/// The modules that the game's settings list leaves out, in a list of their own in tests/scenes/further_modules.yaml.
class FurtherModulesTest : public SettingsPartsTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open("further_modules");
    }
};

TEST_F(FurtherModulesTest, TheSwitchesStoreTheirSettings) {
    Press("VSync");
    Press("Fullscreen");
    Press("Motion");
    // One press turns each setting off, and the result is read from the save manager rather than
    // from the switch.
    EXPECT_FALSE(SaveManager::globalSettings().vsync);
    EXPECT_FALSE(SaveManager::globalSettings().fullscreen);
    EXPECT_FALSE(SaveManager::motionControl());
}

TEST_F(FurtherModulesTest, TheResolutionStepsStayWithinTheScreensOwn) {
    // The setting starts at -1, below the first index. The first step back gives 0, and the second
    // stays at 0 instead of returning to -1.
    ASSERT_EQ(SaveManager::globalSettings().resolution, -1);
    Press("Previous");
    EXPECT_EQ(SaveManager::globalSettings().resolution, 0);
    Press("Previous");
    EXPECT_EQ(SaveManager::globalSettings().resolution, 0);
    EXPECT_EQ(NodeNamed("Value").Get<engine::TextBox>()->text, "1280x720");
}

TEST_F(FurtherModulesTest, TheArrowKeysGoThroughEveryModule) {
    // The arrow keys move on from the selected control, so one is selected by hand first.
    engine::EventRouter::Current()->Select(NodeNamed("Top"));
    std::vector<std::string> visited;
    // Down from Top enters the first row at Previous, and Right goes to Next. Down from there
    // keeps the column and reaches Fullscreen, where Right finds no neighbour and the selection
    // stays. Remap stands alone, so Down from it leads to Configure, the first of its row. The way
    // up from Motion passes Remap again and enters the row above at VSync.
    for (const char* key : {"Down", "Right", "Down", "Right", "Down", "Down", "Right", "Up", "Up"}) {
        Type(key);
        visited.push_back(engine::EventRouter::Current()->Selected()->Name());
    }
    EXPECT_THAT(visited, testing::ElementsAre("Previous", "Next", "Fullscreen", "Fullscreen", "Remap", "Configure",
                                              "Motion", "Remap", "VSync"));
}

TEST_F(FurtherModulesTest, AModuleKeepsTheScenesOwnLinksBetweenItsControls) {
    engine::ToggleButton& vSync = *NodeNamed("VSync").Get<engine::ToggleButton>();
    const engine::Ref<engine::Focusable> top = NodeNamed("Top").Get<engine::Focusable>();
    vSync.navigation.right = top;  // A scene may lead elsewhere than to the neighbour.
    // Only down and left are handed in. Right keeps the link set above, and up still leads to
    // Previous in the module before.
    NodeNamed("VSync").Parent()->Get<VideoSettingsModule>()->UpdateNavigation({.down = top, .left = top});
    EXPECT_EQ(vSync.navigation.right, top);
    EXPECT_EQ(vSync.navigation.up, NodeNamed("Previous").Get<engine::Focusable>());
    EXPECT_EQ(vSync.navigation.down, top);
    EXPECT_EQ(vSync.navigation.left, top);
    EXPECT_EQ(vSync.navigation.mode, engine::NavigationLinks::Mode::Explicit);
}

TEST_F(FurtherModulesTest, TheControlsButtonLeadsToTheRemappingScreenAndBack) {
    Press("Remap");
    ASSERT_TRUE(Reaches("MAPCONTROLS"));
    Type("Escape");  // The test's canvas lies over the screens, so Done is reached by its key.
    EXPECT_TRUE(Reaches("SETTINGS"));
}

}  // namespace
}  // namespace Ruvek
