/*
 * Follows translations from the choice of a language to the text on a label. Small YAML tables map
 * each term to texts by language code, and the results are read through Translate, through the
 * TextBox beside a TranslatedText, or as reported errors.
 */
#include "engine/ui/localisation/translations.h"

#include "engine/ui/localisation/translated_text.h"
#include "engine/ui/text/text_box.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, TheChosenLanguageIsAnnouncedOnceAndRemembered) {
    EXPECT_THAT(Translations::Languages(), testing::ElementsAre("English", "Czech", "Japanese"));
    int changes = 0;
    Translations::OnLanguageChanged().Listen(nullptr, [&] { ++changes; });
    // Only the first "Czech" counts: English is already chosen, the second Czech changes nothing
    // and "Dog" is no known language.
    for (const char* name : {"English", "Czech", "Czech", "Dog"}) Translations::SetLanguage(name);
    EXPECT_EQ(changes, 1);

    Restart();
    EXPECT_EQ(Translations::CurrentLanguage(), "Czech");
    EXPECT_EQ(Translations::CurrentCode(), "cs");
}

TEST_F(TranslationsTest, ATextFollowsItsTermAndTheLanguageEvenWhileHidden) {
    WriteFile("text/kennel.yaml", "KENNEL/BARK: {en: Woof, cs: Haf, ja: ワン}");
    const Ref<Node> label = Load("{name: Label, components: {TextBox: {}, TranslatedText: {term: KENNEL/BARK}}}");
    // A reference, so each check below reads the label's present text.
    const std::string& text = label->Get<TextBox>()->text;
    EXPECT_EQ(text, "Woof");
    Translations::SetLanguage("Japanese");
    EXPECT_EQ(text, "ワン");

    // The label is inactive when the language changes, so it must have caught up by the time it is
    // active again.
    label->SetActive(false);
    Translations::SetLanguage("Czech");
    label->SetActive(true);
    EXPECT_EQ(text, "Haf");
    label->Get<TranslatedText>()->SetTerm("UI/STATS/BONES");
    EXPECT_EQ(text, "Kosti");
}

TEST_F(TranslationsTest, FaultyTablesStillGiveTextsAndFailTheCheck) {
    WriteFile("text/a.yaml",
              "A/HALF: {en: Half, ja: 半}\nA/ODD: {en: \"\\U0001F9B4\", cs: ř, ja: 骨}\nA/TYPO: {cz: Ne}");
    WriteFile("text/b.yaml", "A/HALF: {en: Again}");
    WriteFile("text/c.yaml", "{not: [closed");
    Translations::SetLanguage("Czech");
    // Czech is missing here, so English steps in, and the "Again" of the second table does not
    // replace the first text. An unknown term comes back as itself.
    EXPECT_EQ(Translations::Translate("A/HALF"), "Half");
    EXPECT_EQ(Translations::Translate("A/NONE"), "A/NONE");
    ExpectError("text/a.yaml:3");
    ExpectError("A/HALF is also in text/a.yaml");
    ExpectError("text/c.yaml");

    Translations::CheckTexts();
    // Gaps in a language and letters without a glyph are expected only after CheckTexts.
    ExpectError("text/a.yaml:1: A/HALF in Czech has no text");
    ExpectError("A/ODD in English uses U+1F9B4");

    const Ref<Node> label = Load("{name: Label, components: {TextBox: {}, TranslatedText: {term: A/NONE}}}");
    EXPECT_ANY_THROW(label->Get<TranslatedText>()->CheckContent());
}

}  // namespace
}  // namespace engine
