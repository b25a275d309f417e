/*
 * Compares what lies in each socket with the plug expected there and reports one result for the
 * whole set, while a pair of small components lights an icon on a plug according to the socket it
 * went into. The lists are matched by index, so their order in the scene data matters.
 */
#include "scripting/setpieces/mars/mars_socket_puzzle.h"

#include "engine/content/type.h"
#include "platforms/dragging/drop_slot.h"
#include "platforms/dragging/droppable.h"

namespace Ruvek {

RUVEK_REGISTER(MarsSocketPuzzle);
RUVEK_REGISTER(MarsSocketPuzzleIcon);
RUVEK_REGISTER(MarsSocketPuzzleIconSelector);

void MarsSocketPuzzle::Describe(engine::Type<MarsSocketPuzzle>& type) {
    type.Field("m_AllCablesObjecs", &MarsSocketPuzzle::m_AllCablesObjecs)
        .Field("m_CableConectorsObjects", &MarsSocketPuzzle::m_CableConectorsObjects)
        .Field("m_CableConectorsHiddenPivots", &MarsSocketPuzzle::m_CableConectorsHiddenPivots)
        .Field("m_DropSlots", &MarsSocketPuzzle::m_DropSlots)
        .Field("m_CorrectDroppables", &MarsSocketPuzzle::m_CorrectDroppables)
        .Field("onFail", &MarsSocketPuzzle::onFail)
        .Field("onSuccess", &MarsSocketPuzzle::onSuccess)
        .Operation("activateCabels", &MarsSocketPuzzle::activateCabels)
        .Operation("tryActivate", &MarsSocketPuzzle::tryActivate);
}

void MarsSocketPuzzleIcon::Describe(engine::Type<MarsSocketPuzzleIcon>& type) {
    type.Field("m_IconForSlots", &MarsSocketPuzzleIcon::m_IconForSlots)
        .Operation("getIcon", &MarsSocketPuzzleIcon::getIcon);
}

void MarsSocketPuzzleIconSelector::Describe(engine::Type<MarsSocketPuzzleIconSelector>& type) {
    type.Field("m_SlotId", &MarsSocketPuzzleIconSelector::m_SlotId)
        .Operation("onFilled", &MarsSocketPuzzleIconSelector::onFilled);
}

void MarsSocketPuzzle::OnWake() {
    for (const auto& cable : m_AllCablesObjecs) cable->SetActive(false);
    // Plug i takes the pose of pivot i, so there must be at least as many pivots as plugs.
    for (int i = 0; i < m_CableConectorsObjects.Count(); ++i) {
        engine::Node& pivot = *m_CableConectorsHiddenPivots[i];
        m_CableConectorsObjects[i]->SetRotation(pivot.Rotation());
        m_CableConectorsObjects[i]->SetPosition(pivot.Position());
    }
}

void MarsSocketPuzzle::activateCabels() {
    for (const auto& cable : m_AllCablesObjecs) cable->SetActive(true);
}

// The first mismatch ends the check, so a try raises onFail once however many sockets are wrong.
// An empty list of sockets counts as success. Each socket needs an entry at the same index in
// m_CorrectDroppables.
void MarsSocketPuzzle::tryActivate() {
    for (int i = 0; i < m_DropSlots.Count(); ++i) {
        if (m_DropSlots[i]->filledDroppable != m_CorrectDroppables[i]) {
            onFail();
            return;
        }
    }
    onSuccess();
}

// Must run after the slot has recorded its plug, since the plug is read back from the DropSlot.
// The plug needs a MarsSocketPuzzleIcon whose list reaches m_SlotId: with an id of 2, its third
// icon is lit.
void MarsSocketPuzzleIconSelector::onFilled() {
    const auto plug = Get<DropSlot>()->filledDroppable;
    plug->Get<MarsSocketPuzzleIcon>()->getIcon(m_SlotId)->SetActive(true);
}

}  // namespace Ruvek
