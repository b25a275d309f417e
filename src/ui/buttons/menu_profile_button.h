#pragma once

#include "engine/scene/component.h"

namespace engine {
class Picture;
class PictureBox;
}  // namespace engine

namespace Ruvek {

/// Shows the picture of the save slot in use.
class MenuProfileButton : public engine::Component {
public:
    static void Describe(engine::Type<MenuProfileButton>& type);

    void OnFrame() override;

    engine::List<engine::Ref<engine::Picture>> profileIcons;
    engine::Ref<engine::PictureBox> profileIconRenderer;
};

}  // namespace Ruvek
