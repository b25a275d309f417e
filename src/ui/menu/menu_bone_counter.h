#pragma once

#include "engine/scene/component.h"

namespace engine {
class Picture;
class PictureBox;
class TextBox;
}  // namespace engine

namespace Ruvek {

/// A bowl that fills as a level's bones are found, with their count.
class MenuBoneCounter : public engine::Component {
public:
    static void Describe(engine::Type<MenuBoneCounter>& type);

    /// `max` must be above 0.
    void setAmmounts(int current, int max);
    void setHidden() { SetShown(false); }
    void setVisible() { SetShown(true); }

    /// From empty to full.
    engine::List<engine::Ref<engine::Picture>> boneImages;
    engine::Ref<engine::PictureBox> boneBowl;
    engine::Ref<engine::TextBox> boneCountLabel;

private:
    void SetShown(bool shown);
};

}  // namespace Ruvek
