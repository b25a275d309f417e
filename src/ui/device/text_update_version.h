/*
 * Declares a component that holds a text box and fills it in OnEnable, so the reference must be
 * set by then.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextBox;
}

namespace Ruvek {

/// Writes the version label.
class TextUpdateVersion : public engine::Component {
public:
    static void Describe(engine::Type<TextUpdateVersion>& type);

    engine::Ref<engine::TextBox> text;

private:
    void OnEnable() override;
};

}  // namespace Ruvek
