#pragma once

#include "engine/scene/component.h"

namespace engine {
class Pager;
}

namespace Ruvek {

/// Keeps only those pages of a pager active that are in view.
class DrumScrollerHider : public engine::Component {
public:
    static void Describe(engine::Type<DrumScrollerHider>& type);

    void OnEnable() override { ShowPagesInView(); }
    void OnStart() override;

    engine::Ref<engine::Pager> scroller;

private:
    void ShowPagesInView();
};

}  // namespace Ruvek
