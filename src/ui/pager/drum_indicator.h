#pragma once

#include "engine/scene/component.h"

namespace engine {
class Pager;
class PushButton;
class RowLayout;
}  // namespace engine

namespace Ruvek {

/// A row with a button for each page of a pager. It slides to keep the current page's button in the middle, and turns
/// the pages with the tab actions. Put it on the row, whose side paddings should add up to its spacing.
class DrumIndicator : public engine::Component {
public:
    static void Describe(engine::Type<DrumIndicator>& type);

    void onDrumScrollerChange(engine::Vec2 position);
    /// These two take the pager's position, from 0 on the first page to 1 on the last.
    virtual void chageColors(float /*position*/) {}
    void chagePosition(float position);

    /// Counts the items, so enable it only once they are all there.
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::RowLayout> indicator;
    engine::Ref<engine::Pager> scroller;
    float iconSize = 60;
    int componentCount = 0;
    float rectWidth = 0;
    engine::List<engine::Ref<engine::PushButton>> buttons;

protected:
    /// Opaque while the pager is near that item, else dimmed.
    static float ItemAlpha(int item, int count, float position);

private:
    bool IsCovered() const;
    void TurnTo(int page);
};

}  // namespace Ruvek
