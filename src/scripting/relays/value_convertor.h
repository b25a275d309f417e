#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Scales, shifts and limits a number on its way from one event to another.
class ValueConvertor : public engine::Component {
public:
    static void Describe(engine::Type<ValueConvertor>& type);

    void setValue(float value);

    float m_MultiplyValue = 1;
    float m_DivideValue = 1;
    float m_AddValue = 0;
    bool m_UseMaxValue = false;
    float m_MaxValue = 0;
    /// The minimum wins where the two cross.
    bool m_UseMinValue = false;
    float m_MinValue = 0;
    engine::Event<float> valueChanged;
};

}  // namespace Ruvek
