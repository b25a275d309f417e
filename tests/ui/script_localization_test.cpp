/*
 * Calls the text accessors that code uses, in the language a test starts with, and checks that no
 * two give the same text and that no missing term is logged; then it switches the language by name
 * and reads one accessor again.
 */
#include "ui/script_localization.h"

#include <set>

#include "engine/ui/localisation/translations.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

using ScriptLocalizationTest = EngineTest;
using Text = ScriptLocalization;

// The content check cannot see the terms that only code names.
TEST_F(ScriptLocalizationTest, EachAccessorHasATextOfItsOwnInTheCurrentLanguage) {
    const auto accessors = {Text::POPUP::NO_INTERNET_CONNECTION,
                            Text::UI::LANGUAGE,
                            Text::UI_FACEBOOK::INFO,
                            Text::UI_HINTS::HINT_BULB,
                            Text::UI_HINTS::HINT_BULBS,
                            Text::UI_MENU::ARE_YOU_SURE,
                            Text::UI_MENU::ARE_YOU_SURE_CHALLENGE,
                            Text::UI_QUIT::ARE_YOU_SURE,
                            Text::UI_STATS::ACHIEVEMENTS,
                            Text::UI_STATS::STATS,
                            Text::UI_STATS::ALL_BONES,
                            Text::UI_STATS::ALL_BULBS,
                            Text::UI_STATS::ALL_SKINS,
                            Text::UI_STATS::BONES,
                            Text::UI_STATS::BULBS,
                            Text::UI_STATS::SKINS,
                            Text::UI_STATS::LEVEL_FOREST,
                            Text::UI_STATS::LEVEL_OCEAN,
                            Text::UI_STATS::LEVEL_FAIRYTALE,
                            Text::UI_STATS::LEVEL_ELECTRICITY,
                            Text::UI_STATS::LEVEL_CASTLE,
                            Text::UI_STATS::LEVEL_FACTORY,
                            Text::UI_STATS::LEVEL_MARS};
    // A set drops duplicates, so two accessors that lead to the same term, or that both come back
    // empty, leave it smaller than the list.
    std::set<std::string> texts;
    for (const auto accessor : accessors) texts.insert(accessor());
    EXPECT_EQ(texts.size(), accessors.size());
    // One missing term alone could still give a text unlike the others and pass the count, so the
    // log is checked as well.
    EXPECT_FALSE(Logged("There is no term"));

    // The accessor is called again after the switch, so a text held over from the first call would
    // fail here.
    engine::Translations::SetLanguage("Japanese");
    EXPECT_EQ(Text::UI::LANGUAGE(), "日本語");
}

}  // namespace
}  // namespace Ruvek
