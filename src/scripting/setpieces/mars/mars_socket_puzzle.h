#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class Droppable;
class DropSlot;

/// Plugs to be dropped into sockets, each into its own. The cables stay hidden and the plugs parked until the scene
/// brings them out.
class MarsSocketPuzzle : public engine::Component {
public:
    using SocketEvent = engine::Event<>;

    static void Describe(engine::Type<MarsSocketPuzzle>& type);

    void activateCabels();
    /// Raises one of the events: success when every socket holds its own plug.
    void tryActivate();

    void OnWake() override;

    engine::List<engine::Ref<engine::Node>> m_AllCablesObjecs;
    engine::List<engine::Ref<engine::Node>> m_CableConectorsObjects;
    /// Where each plug rests while hidden.
    engine::List<engine::Ref<engine::Node>> m_CableConectorsHiddenPivots;
    engine::List<engine::Ref<DropSlot>> m_DropSlots;
    /// The plug that belongs in each socket.
    engine::List<engine::Ref<Droppable>> m_CorrectDroppables;

    SocketEvent onFail;
    SocketEvent onSuccess;
};

/// On a plug: the icon that it lights for each socket it goes into.
class MarsSocketPuzzleIcon : public engine::Component {
public:
    static void Describe(engine::Type<MarsSocketPuzzleIcon>& type);

    engine::Ref<engine::Node> getIcon(int slot) const { return m_IconForSlots[slot]; }

    engine::List<engine::Ref<engine::Node>> m_IconForSlots;
};

/// On a socket: lights the icon of whatever plug is dropped in.
class MarsSocketPuzzleIconSelector : public engine::Component {
public:
    static void Describe(engine::Type<MarsSocketPuzzleIconSelector>& type);

    void onFilled();

    int m_SlotId = 0;
};

}  // namespace Ruvek
