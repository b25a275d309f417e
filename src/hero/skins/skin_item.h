#pragma once

#include "engine/scene/component.h"

namespace engine {
class PictureBox;
class PushButton;
}  // namespace engine

namespace Ruvek {

class SkinAsset;
class SkinManager;

/// One cell of the grid of skins.
class SkinItem : public engine::Component {
public:
    static void Describe(engine::Type<SkinItem>& type);

    /// Selects the skin, unless it is locked.
    void Click();
    /// Shows whether the skin is selected or locked.
    void UpdateItem();

    void OnEnable() override { UpdateItem(); }

    engine::Ref<SkinManager> skinManager;
    engine::Ref<engine::PictureBox> thumbnail;
    engine::Ref<engine::PictureBox> selection;
    engine::Ref<engine::PictureBox> lockImage;
    engine::Ref<engine::PushButton> button;
    engine::Ref<SkinAsset> skin;
};

}  // namespace Ruvek
