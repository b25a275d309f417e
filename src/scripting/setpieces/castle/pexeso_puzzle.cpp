/*
 * Runs a puzzle that asks for one element at a time. activatePuzzle resets the elements, and
 * viewAnyElement draws one of those still open and shows its symbol. A picked element reports
 * through onCheckStatus to onElementSelectResult, which drops the asked element from the open list
 * if it was found and closes the window. `m_LastIndex` ties question to answer: it is the asked
 * element's place in `m_ActiveElements`, and -1 once answered. The next viewAnyElement asks again,
 * or finishes the puzzle when none is left.
 */
#include "scripting/setpieces/castle/pexeso_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/math/random.h"

namespace Ruvek {
namespace {

constexpr int kRandomRange = 100000;

void SetActive(const engine::Ref<engine::Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

RUVEK_REGISTER(PexesoPuzzle);
RUVEK_REGISTER(PexesoPuzzleElement);

void PexesoPuzzle::Describe(engine::Type<PexesoPuzzle>& type) {
    type.Field("m_Elements", &PexesoPuzzle::m_Elements)
        .Field("m_MainWindowAnimator", &PexesoPuzzle::m_MainWindowAnimator)
        .Field("m_ActiveElements", &PexesoPuzzle::m_ActiveElements)
        .Field("m_Finished", &PexesoPuzzle::m_Finished)
        .Field("m_Activated", &PexesoPuzzle::m_Activated)
        .Field("m_LastIndex", &PexesoPuzzle::m_LastIndex)
        .Field("onFinish", &PexesoPuzzle::onFinish)
        .Field("onWindowOpen", &PexesoPuzzle::onWindowOpen)
        .Field("onWindowClose", &PexesoPuzzle::onWindowClose)
        .Operation("activatePuzzle", &PexesoPuzzle::activatePuzzle)
        .Operation("viewAnyElement", &PexesoPuzzle::viewAnyElement)
        .Operation("onElementSelectResult", &PexesoPuzzle::onElementSelectResult)
        .Operation("onAnimationCloseEnd", &PexesoPuzzle::onAnimationCloseEnd)
        .Operation("onFinished", &PexesoPuzzle::onFinished);
}

void PexesoPuzzleElement::Describe(engine::Type<PexesoPuzzleElement>& type) {
    type.Field("m_Controller", &PexesoPuzzleElement::m_Controller)
        .Field("m_Animator", &PexesoPuzzleElement::m_Animator)
        .Field("m_PreviewSymbol", &PexesoPuzzleElement::m_PreviewSymbol)
        .Field("m_RedLed", &PexesoPuzzleElement::m_RedLed)
        .Field("m_OrangeLed", &PexesoPuzzleElement::m_OrangeLed)
        .Field("m_GreenLed", &PexesoPuzzleElement::m_GreenLed)
        .Field("m_Done", &PexesoPuzzleElement::m_Done)
        .Field("m_Active", &PexesoPuzzleElement::m_Active)
        .Field("onOpen", &PexesoPuzzleElement::onOpen)
        .Field("onClose", &PexesoPuzzleElement::onClose)
        .Field("onFinish", &PexesoPuzzleElement::onFinish)
        .Field("onSuccess", &PexesoPuzzleElement::onSuccess)
        .Field("onFail", &PexesoPuzzleElement::onFail)
        .Operation("onClick", &PexesoPuzzleElement::onClick)
        .Operation("onCheckStatus", &PexesoPuzzleElement::onCheckStatus)
        .Operation("restart", &PexesoPuzzleElement::restart)
        .Operation("hideSymbol", &PexesoPuzzleElement::hideSymbol)
        .Operation("active", &PexesoPuzzleElement::active)
        .Operation("deactive", &PexesoPuzzleElement::deactive)
        .Operation("finish", &PexesoPuzzleElement::finish);
}

void PexesoPuzzle::activatePuzzle() {
    // A repeated call does nothing, so it cannot reset the progress of a running or finished
    // puzzle.
    if (m_Activated || m_Finished) return;
    m_Activated = true;
    m_ActiveElements.clear();
    for (const auto& element : m_Elements) {
        element->restart();
        // This list shrinks as elements are found, while `m_Elements` stays whole for hiding
        // symbols and for the finish.
        m_ActiveElements.push_back(element);
    }
    viewAnyElement();
}

void PexesoPuzzle::viewAnyElement() {
    if (m_Finished) return;
    if (m_ActiveElements.empty()) {
        onFinished();
        return;
    }
    for (const auto& element : m_Elements) element->hideSymbol();
    // The remainder keeps the index inside the list: a draw of 17 with 5 elements open gives 2.
    // The check for an empty list above also rules out a remainder by zero.
    m_LastIndex = engine::Random::Integer(0, kRandomRange) % m_ActiveElements.Count();
    m_ActiveElements[m_LastIndex]->active();
    m_MainWindowAnimator->SetFlag("IsOpen", true);
    onWindowOpen();
}

void PexesoPuzzle::onElementSelectResult(bool success) {
    // With no question open the answer is dropped, so a second answer to the same question cannot
    // remove another element.
    if (m_Finished || m_LastIndex < 0) return;
    const engine::Ref<PexesoPuzzleElement> asked = m_ActiveElements[m_LastIndex];
    // The result goes to the element asked for, which after a wrong pick is not the one clicked.
    // It then closes without being done and stays in the list to be drawn again.
    asked->deactive(success);
    if (success) m_ActiveElements.erase(m_ActiveElements.begin() + m_LastIndex);
    // Cleared after the erase, which still needs it, and before `onWindowClose`, so a listener
    // that asks the next question keeps its new index.
    m_LastIndex = -1;
    m_MainWindowAnimator->SetFlag("IsOpen", false);
    onWindowClose();
}

void PexesoPuzzle::onFinished() {
    if (m_Finished) return;
    m_Finished = true;
    for (const auto& element : m_Elements) {
        // onFinished is also an operation of its own and may come before every element is found;
        // only those done play their finish.
        if (element->m_Done) element->finish();
    }
    onFinish();
}

void PexesoPuzzleElement::Lights(bool red, bool orange, bool green) {
    SetActive(m_RedLed, red);
    SetActive(m_OrangeLed, orange);
    SetActive(m_GreenLed, green);
}

void PexesoPuzzleElement::onClick() {
    if (m_Done) return;
    m_Animator->Fire("Open");
    Lights(false, true, false);
}

void PexesoPuzzleElement::onCheckStatus() {
    engine::Log::Info("{} check status = {}", Name(), m_Active ? "True" : "False");
    // `m_Active` was set by active on the element asked for, so it doubles as the answer. The
    // report must come before the check below: on a right pick it leads to deactive, which sets
    // `m_Done` on this very element and so turns the light green. On a wrong pick `m_Done` stays
    // false here and the light turns red.
    m_Controller->onElementSelectResult(m_Active);
    if (m_Done) {
        Lights(false, false, true);
        onSuccess();
    } else {
        Lights(true, false, false);
        onFail();
    }
}

void PexesoPuzzleElement::restart() {
    engine::Log::Info("{} restart", Name());
    // Cleared first, since onClick, active and deactive all turn away an element that is done.
    m_Done = false;
    hideSymbol();
    Lights(true, false, false);
}

void PexesoPuzzleElement::hideSymbol() {
    engine::Log::Info("{} hide symbol", Name());
    SetActive(m_PreviewSymbol, false);
}

void PexesoPuzzleElement::active() {
    if (m_Done) return;
    engine::Log::Info("{} activate", Name());
    m_Active = true;
    SetActive(m_PreviewSymbol, true);
    onOpen();
}

void PexesoPuzzleElement::deactive(bool success) {
    if (m_Done) return;
    engine::Log::Info("{} deactivate", Name());
    m_Done = success;
    // Cleared after a failed question too; otherwise a later pick of this element would count as
    // right while another is asked for.
    m_Active = false;
    onClose();
}

void PexesoPuzzleElement::finish() {
    m_Animator->Fire("Finish");
    onFinish();
}

}  // namespace Ruvek
