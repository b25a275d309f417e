/*
 * Works the older settings controls in a scene of their own and checks what they leave in the save
 * manager, the language and the web service. The fixture loads the scene and waits for its event
 * router, after which the tests press nodes by name or set sliders directly. Language, volumes and
 * graphics are read back from the stored settings, not just from the controls.
 */
#include "core/save/save_manager.h"
#include "engine/platform/services/web_service.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/toggle_button.h"
#include "engine/ui/controls/track_control.h"
#include "engine/ui/localisation/translations.h"
#include "engine/ui/text/text_box.h"
#include "ui/screen_test.h"
#include "ui/settings/language.h"

namespace Ruvek {
namespace {

// Stands in for the browser: it keeps the addresses in the order they were asked for and reports
// success.
struct RecordingWeb : engine::WebService {
    bool ShowInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

/// The parts of the settings that no screen of the game uses, on the canvas of tests/scenes/older_settings.yaml.
class OlderSettingsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Scenes::Load("older_settings");
        // Presses need a current router to reach a control. A failed assertion here also keeps the
        // test body from running.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(engine::EventRouter::Current()); }));
    }

    /// A node of the test scene, pressed with the mouse.
    void Press(std::string_view name) {
        const engine::Vec2 middle = engine::AnchoredRect::Of(NodeNamed(name)).WorldRect().Center();
        engine::VirtualMouse::Press(middle);
        // Press and release fall in separate frames, so that the control meets them one after the
        // other.
        RunFrames();
        engine::VirtualMouse::Release(middle);
        RunFrames(2);
    }
    static std::string Label() { return NodeNamed("Label").Get<engine::TextBox>()->text; }
};

TEST_F(OlderSettingsTest, TheOlderLanguageChooserGoesRoundAndKeepsItsChoice) {
    EXPECT_EQ(Label(), "English");
    // The choice wraps round: one step back from English is Japanese, and two steps on lead
    // through English to Czech.
    Press("Previous");
    EXPECT_EQ(Label(), "Japanese");
    Press("Next");
    Press("Next");
    EXPECT_EQ(Label(), "Czech");
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech") << "the slot records it, or the next text would undo it";
    EXPECT_EQ(Language::Get("UI/PAUSE/SETTINGS"), "Nastavení");
}

TEST_F(OlderSettingsTest, TheSlidersSetAnyVolumeAndTheButtonsTheGraphics) {
    NodeNamed("Sound slider").Get<engine::ValueSlider>()->SetFraction(0.3f);
    NodeNamed("Music slider").Get<engine::ValueSlider>()->SetFraction(0.7f);
    EXPECT_FLOAT_EQ(SaveManager::soundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SaveManager::musicVolume(), 0.7f);

    // Low is stored first, so that the press on High has something to change.
    SaveManager::SetGraphicsDetail(GraphicsSettings::LOW);
    Press("High");
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::HIGH);
    EXPECT_TRUE(NodeNamed("High").Find("Line")->IsActive());
    EXPECT_FALSE(NodeNamed("Low").Find("Line")->IsActive());
}

TEST_F(OlderSettingsTest, AWebButtonOpensItsAddressAndAnEmptyOneNothing) {
    const auto& web = engine::WebService::Install<RecordingWeb>();
    // The empty address comes first; had it been opened, it would stand before the other in the
    // list.
    Press("Nowhere");
    Press("Site");
    EXPECT_THAT(web.opened, testing::ElementsAre("https://example.org/ruvekland"));
    EXPECT_FALSE(Logged("Not a web address"));
}

TEST_F(OlderSettingsTest, TheRecorderSwitchTurnsButRecordsNothing) {
    Press("Recorder");
    EXPECT_TRUE(NodeNamed("Recorder").Get<engine::ToggleButton>()->IsOn());
    EXPECT_FALSE(Logged("record"));
}

}  // namespace
}  // namespace Ruvek
