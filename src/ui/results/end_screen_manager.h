#pragma once

#include "engine/scene/component.h"

namespace engine {
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

/// The screen after the last level.
class EndScreenManager : public engine::Component {
public:
    static void Describe(engine::Type<EndScreenManager>& type);

    void ClickMainMenu();
    /// These two open nothing until their address is set.
    void ClickSubscribe();
    void ClickSupport();
    void ClickShare();

    void OnStart() override;

    engine::Ref<engine::PushButton> subscribeButton;
    engine::Ref<engine::PushButton> shareButton;
    engine::Ref<engine::PushButton> mainMenuButton;
    engine::Ref<engine::TextBox> mainText;
};

}  // namespace Ruvek
