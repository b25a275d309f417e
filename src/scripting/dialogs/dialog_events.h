#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Ruvek {

/// The things that a dialog's messages make happen in the scene, by name. It sits on the dialog's node.
class DialogEvents : public engine::Component {
public:
    using DialogEventCallback = engine::Event<>;

    struct DialogEvent {
        static void Describe(engine::Type<DialogEvent>& type);

        std::string eventName;
        DialogEventCallback events;
    };

    static void Describe(engine::Type<DialogEvents>& type);

    /// Fires the first entry of exactly that name; false when there is none.
    bool callEvent(const std::string& eventName);

    engine::List<DialogEvent> m_Events;
};

}  // namespace Ruvek
