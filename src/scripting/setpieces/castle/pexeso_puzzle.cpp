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
    type.Field("Elements", &PexesoPuzzle::Elements)
        .Field("MainWindowAnimator", &PexesoPuzzle::MainWindowAnimator)
        .Field("ActiveElements", &PexesoPuzzle::ActiveElements)
        .Field("Finished", &PexesoPuzzle::Finished)
        .Field("Activated", &PexesoPuzzle::Activated)
        .Field("LastIndex", &PexesoPuzzle::LastIndex)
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
    type.Field("Controller", &PexesoPuzzleElement::Controller)
        .Field("Animator", &PexesoPuzzleElement::Animator)
        .Field("PreviewSymbol", &PexesoPuzzleElement::PreviewSymbol)
        .Field("RedLed", &PexesoPuzzleElement::RedLed)
        .Field("OrangeLed", &PexesoPuzzleElement::OrangeLed)
        .Field("GreenLed", &PexesoPuzzleElement::GreenLed)
        .Field("Done", &PexesoPuzzleElement::Done)
        .Field("Active", &PexesoPuzzleElement::Active)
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
    if (Activated || Finished) return;
    Activated = true;
    ActiveElements.clear();
    for (const auto& element : Elements) {
        element->restart();
        ActiveElements.push_back(element);
    }
    viewAnyElement();
}

void PexesoPuzzle::viewAnyElement() {
    if (Finished) return;
    if (ActiveElements.empty()) {
        onFinished();
        return;
    }
    for (const auto& element : Elements) element->hideSymbol();
    LastIndex = engine::Random::Integer(0, kRandomRange) % ActiveElements.Count();
    ActiveElements[LastIndex]->active();
    MainWindowAnimator->SetFlag("IsOpen", true);
    onWindowOpen();
}

void PexesoPuzzle::onElementSelectResult(bool success) {
    if (Finished || LastIndex < 0) return;
    const engine::Ref<PexesoPuzzleElement> asked = ActiveElements[LastIndex];
    asked->deactive(success);
    if (success) ActiveElements.erase(ActiveElements.begin() + LastIndex);
    LastIndex = -1;
    MainWindowAnimator->SetFlag("IsOpen", false);
    onWindowClose();
}

void PexesoPuzzle::onFinished() {
    if (Finished) return;
    Finished = true;
    for (const auto& element : Elements) {
        if (element->Done) element->finish();
    }
    onFinish();
}

void PexesoPuzzleElement::Lights(bool red, bool orange, bool green) {
    SetActive(RedLed, red);
    SetActive(OrangeLed, orange);
    SetActive(GreenLed, green);
}

void PexesoPuzzleElement::onClick() {
    if (Done) return;
    Animator->Fire("Open");
    Lights(false, true, false);
}

void PexesoPuzzleElement::onCheckStatus() {
    engine::Log::Info("{} check status = {}", Name(), Active ? "True" : "False");
    Controller->onElementSelectResult(Active);
    if (Done) {
        Lights(false, false, true);
        onSuccess();
    } else {
        Lights(true, false, false);
        onFail();
    }
}

void PexesoPuzzleElement::restart() {
    engine::Log::Info("{} restart", Name());
    Done = false;
    hideSymbol();
    Lights(true, false, false);
}

void PexesoPuzzleElement::hideSymbol() {
    engine::Log::Info("{} hide symbol", Name());
    SetActive(PreviewSymbol, false);
}

void PexesoPuzzleElement::active() {
    if (Done) return;
    engine::Log::Info("{} activate", Name());
    Active = true;
    SetActive(PreviewSymbol, true);
    onOpen();
}

void PexesoPuzzleElement::deactive(bool success) {
    if (Done) return;
    engine::Log::Info("{} deactivate", Name());
    Done = success;
    Active = false;
    onClose();
}

void PexesoPuzzleElement::finish() {
    Animator->Fire("Finish");
    onFinish();
}

}  // namespace Ruvek
