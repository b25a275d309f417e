#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Lets a scene make the view swim for a moment. It shows only with post-processing.
class BlurTrigger : public engine::Component {
public:
    static void Describe(engine::Type<BlurTrigger>& type);

    /// A second of blurring, then a second of clearing.
    void Blur();
};

}  // namespace Ruvek
