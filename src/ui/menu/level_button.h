#pragma once

#include "engine/scene/component.h"

namespace engine {
class PictureBox;
class PushButton;
}  // namespace engine

namespace Ruvek {

/// The icon of one page, in the row above the level menu.
class LevelButton : public engine::Component {
public:
    static void Describe(engine::Type<LevelButton>& type);

    void Click() { onClick(index); }
    void setAlpha(float alpha);
    void setCrown(bool shown);

    engine::Event<int> onClick;
    engine::Ref<engine::PictureBox> levelImg;
    engine::Ref<engine::PictureBox> crownImg;
    engine::Ref<engine::PushButton> button;
    /// Its page.
    int index = 0;
};

}  // namespace Ruvek
