/*
 * Copies a term's translation into the TextBox on the same node: on enabling, when the term is set
 * while live, and at each language change until it is disabled.
 */
#include "engine/ui/localisation/translated_text.h"

#include "engine/content/type.h"
#include "engine/ui/localisation/translations.h"
#include "engine/ui/text/text_box.h"

namespace engine {

RUVEK_REGISTER(TranslatedText);

void TranslatedText::Describe(Type<TranslatedText>& type) {
    type.Property("term", &TranslatedText::Term, &TranslatedText::SetTerm).Order(kEngineOrder);
}

void TranslatedText::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    if (IsLive()) Refresh();
}

void TranslatedText::OnEnable() {
    Translations::OnLanguageChanged().Listen(this, &TranslatedText::Refresh);
    // Language changes that came while it was disabled were not heard, so the text may be out of
    // date by now.
    Refresh();
}

void TranslatedText::OnDisable() {
    Translations::OnLanguageChanged().Forget(this);
}

void TranslatedText::CheckContent() {
    Translations::RequireTerm(term);
    if (!Get<TextBox>()) throw std::runtime_error("a TranslatedText needs a TextBox on its node");
}

void TranslatedText::Refresh() {
    if (!term.empty()) Get<TextBox>()->text = Translations::Translate(term);
}

}  // namespace engine
