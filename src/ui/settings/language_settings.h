#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextBox;
}  // namespace engine

namespace Ruvek {

/// The older language chooser, which shows the languages' English names.
class LanguageSettings : public engine::Component {
public:
    static void Describe(engine::Type<LanguageSettings>& type);

    void PreviousLanguage() { Step(-1); }
    void NextLanguage() { Step(1); }

    void OnWake() override { ShowLanguage(); }

    engine::Ref<engine::TextBox> languageLabel;

private:
    void Step(int places);
    void ShowLanguage();
};

}  // namespace Ruvek
