/*
 * Computes value * multiply / divide + add, clamps the result where asked, and passes it straight
 * on through `valueChanged`; nothing is kept between calls.
 */
#include "scripting/relays/value_convertor.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(ValueConvertor);

void ValueConvertor::Describe(engine::Type<ValueConvertor>& type) {
    type.Field("m_MultiplyValue", &ValueConvertor::m_MultiplyValue)
        .Field("m_DivideValue", &ValueConvertor::m_DivideValue)
        .Field("m_AddValue", &ValueConvertor::m_AddValue)
        .Field("m_UseMaxValue", &ValueConvertor::m_UseMaxValue)
        .Field("m_MaxValue", &ValueConvertor::m_MaxValue)
        .Field("m_UseMinValue", &ValueConvertor::m_UseMinValue)
        .Field("m_MinValue", &ValueConvertor::m_MinValue)
        .Field("valueChanged", &ValueConvertor::valueChanged)
        .Operation("setValue", &ValueConvertor::setValue);
}

void ValueConvertor::setValue(float value) {
    value = m_MultiplyValue * value / m_DivideValue + m_AddValue;
    // The minimum comes last, so it overrides a lower maximum: at default factors with maximum 5
    // and minimum 8, an input of 10 becomes 5, then 8.
    if (m_UseMaxValue) value = std::min(value, m_MaxValue);
    if (m_UseMinValue) value = std::max(value, m_MinValue);
    valueChanged(value);
}

}  // namespace Ruvek
