#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class ScrollRectEx;

/// Puts a list back at its top whenever it appears.
class ResetScroll : public engine::Component {
public:
    static void Describe(engine::Type<ResetScroll>& type);

    void OnEnable() override;

    engine::Ref<ScrollRectEx> scrollRect;
};

}  // namespace Ruvek
