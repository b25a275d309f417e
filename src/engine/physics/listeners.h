#pragma once

#include "engine/math/vector.h"

namespace engine {

class Collider;

// A component hears of meetings by implementing these. Notices come after each physics step, to the components on both
// colliders' nodes and on their bodies' nodes, disabled ones too: `Begin` in the first step, `Stay` in every later
// one. A collider that is disabled, deactivated or destroyed causes no `End`, and begins anew when it comes back.

/// For two colliders of which at least one is a trigger and at least one moves.
class OverlapListener {
public:
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

protected:
    ~OverlapListener() = default;
};

struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
    /// Points from `own` to `other`.
    Vec2 normal;
};

/// For two solid colliders of which at least one is on a dynamic body.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
