#pragma once

#include <string>
#include "engine/scene/component.h"

namespace Ruvek {

class RemapScreen;
class RemapTexts;

/// Gives the remapping screen its texts in the current language. Without any, the screen keeps those it has.
class ControlMapLanguageSetting : public engine::Component {
public:
    struct LanguagueSetting {
        static void Describe(engine::Type<LanguagueSetting>& type);

        std::string languagueCode;
        engine::Ref<RemapTexts> data;
    };

    static void Describe(engine::Type<ControlMapLanguageSetting>& type);

    void OnEnable() override;

    engine::List<LanguagueSetting> settings;
    engine::Ref<RemapScreen> remapScreen;
};

}  // namespace Ruvek
