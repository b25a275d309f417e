/*
 * Compares a number with the threshold and raises the event with it unless blocked. A call that
 * passes can block the ones after it until unblock is called.
 */
#include "scripting/relays/check_value_on_call.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(CheckValueOnCall);

void CheckValueOnCall::Describe(engine::Type<CheckValueOnCall>& type) {
    type.Field("m_CheckNumber", &CheckValueOnCall::m_CheckNumber)
        .Field("m_CheckMethod", &CheckValueOnCall::m_CheckMethod)
        .Field("m_BlockAfterCall", &CheckValueOnCall::m_BlockAfterCall)
        .Field("m_Blocked", &CheckValueOnCall::m_Blocked)
        .Field("onValidCall", &CheckValueOnCall::onValidCall)
        .Operation("call", &CheckValueOnCall::call)
        .Operation("block", &CheckValueOnCall::block)
        .Operation("unblock", &CheckValueOnCall::unblock);
}

void CheckValueOnCall::call(float value) {
    // Both comparisons are strict: with a threshold of 5, a 5 passes neither. NONE lets nothing
    // through.
    const bool passes = (m_CheckMethod == CheckMethod::VALUE_IS_LOWER_THAN_CHECK_NUMBER && value < m_CheckNumber) ||
                        (m_CheckMethod == CheckMethod::VALUE_IS_HIGHER_THAN_CHECK_NUMBER && value > m_CheckNumber);
    if (m_Blocked || !passes) return;
    // Set before the event, so a listener that calls back in is already blocked, and one that
    // unblocks is not overruled.
    m_Blocked = m_BlockAfterCall;
    onValidCall(value);
}

}  // namespace Ruvek
