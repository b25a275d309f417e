#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Passes a number on only when it is below, or above, a threshold.
class CheckValueOnCall : public engine::Component {
public:
    enum class CheckMethod { NONE, VALUE_IS_LOWER_THAN_CHECK_NUMBER, VALUE_IS_HIGHER_THAN_CHECK_NUMBER };

    static void Describe(engine::Type<CheckValueOnCall>& type);

    void call(float value);
    void block() { m_Blocked = true; }
    void unblock() { m_Blocked = false; }

    float m_CheckNumber = 0;
    CheckMethod m_CheckMethod = CheckMethod::NONE;
    bool m_BlockAfterCall = false;
    bool m_Blocked = false;
    engine::Event<float> onValidCall;
};

}  // namespace Ruvek
