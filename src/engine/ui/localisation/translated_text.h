#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// While live, keeps the `TextBox` on its node showing a term in the current language.
class TranslatedText : public Component {
public:
    static void Describe(Type<TranslatedText>& type);

    const std::string& Term() const { return term; }
    /// Without a term the text is left alone.
    void SetTerm(std::string newTerm);

    void OnEnable() override;
    void OnDisable() override;
    void CheckContent() override;

private:
    void Refresh();

    std::string term;
};

}  // namespace engine
