#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Pager;
class Picture;
class PictureBox;
}  // namespace engine

namespace Ruvek {

/// The backdrop of all menus. It blends the pictures of the two level pages that the main menu's pager is between.
class MenuBackgroundMixer : public engine::Component {
public:
    static void Describe(engine::Type<MenuBackgroundMixer>& type);

    /// Shows only while given a pager. The pager before it loses all its listeners.
    void setScroller(const engine::Ref<engine::Pager>& pager);
    virtual void onDrumScrollerChange(engine::Vec2 position);
    /// From 0 on the first page to 1 on the last.
    void setBackgrounds(float position);

    void OnWake() override;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Pager> scroller;
    engine::Ref<engine::PictureBox> image1;
    engine::Ref<engine::PictureBox> image2;
    /// One for each page.
    engine::List<engine::Ref<engine::Picture>> svgs;

private:
    void ShowPage(engine::PictureBox& image, int page, float alpha) const;
};

}  // namespace Ruvek
