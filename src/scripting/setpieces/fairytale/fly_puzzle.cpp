/*
 * Switches a group of flies between moving along their paths and falling under physics. Opening
 * the container starts them, and the gong closes it and drops them; `m_FlyesList` holds those in
 * play, apart from the full set in `m_Flyes`.
 */
#include "scripting/setpieces/fairytale/fly_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "platforms/movers/moving_object.h"

namespace Ruvek {
namespace {

// The body is on only during a fall; otherwise the mover alone places the fly. Clearing the
// velocity keeps speed from an earlier fall out of the next one.
void SetFalling(const MovingObject& fly, bool falling) {
    engine::Body& body = *fly.Get<engine::Body>();
    body.SetKinematic(!falling);
    body.SetEnabled(falling);
    body.SetVelocity({});
}

}  // namespace

RUVEK_REGISTER(FlyPuzzle);

void FlyPuzzle::Describe(engine::Type<FlyPuzzle>& type) {
    type.Field("m_LeftContainer", &FlyPuzzle::m_LeftContainer)
        .Field("m_Flyes", &FlyPuzzle::m_Flyes)
        .Field("m_FlyesList", &FlyPuzzle::m_FlyesList)
        .Field("m_LeftOpened", &FlyPuzzle::m_LeftOpened)
        .Field("onGong", &FlyPuzzle::onGong)
        .Operation("openLeft", &FlyPuzzle::openLeft)
        .Operation("tryStartFly", &FlyPuzzle::tryStartFly)
        .Operation("gong", &FlyPuzzle::gong)
        .Operation("removeFly", &FlyPuzzle::removeFly)
        .Operation("addFly", &FlyPuzzle::addFly);
}

void FlyPuzzle::OnWake() {
    m_FlyesList = m_Flyes;
    for (int a = 0; a < m_Flyes.Count(); ++a) {
        // Going only up to `a` takes each pair once: for three flies 1-0, 2-0 and 2-1. Flies then
        // pass through one another.
        for (int b = 0; b < a; ++b)
            engine::Physics::SetIgnored(*m_Flyes[a]->Get<engine::Collider>(), *m_Flyes[b]->Get<engine::Collider>(),
                                        true);
    }
}

void FlyPuzzle::SetOpen(bool open) {
    m_LeftContainer->SetFlag("open", open);
    m_LeftOpened = open;
}

void FlyPuzzle::openLeft() {
    SetOpen(true);
    tryStartFly();
}

// These two loop over a copy, because a fly's own events may take it out of play.
void FlyPuzzle::tryStartFly() {
    if (!m_LeftOpened) return;
    for (const auto flies = m_FlyesList; const auto& fly : flies) {
        fly->GetNode().SetActive(true);
        SetFalling(*fly, false);
        fly->MovementRestartWithDelay();
    }
}

void FlyPuzzle::gong() {
    // Closed first, so a tryStartFly called by a listener during the gong does nothing.
    SetOpen(false);
    for (const auto flies = m_FlyesList; const auto& fly : flies) {
        // The mover has to stop before physics takes over, or both would move the same fly.
        fly->DeactivateMovement();
        SetFalling(*fly, true);
    }
    onGong();
}

void FlyPuzzle::addFly(engine::Ref<MovingObject> fly) {
    // A fly already in play is not added twice. A new one starts moving at the next tryStartFly
    // with the container open.
    if (!m_FlyesList.Contains(fly)) m_FlyesList.push_back(fly);
}

}  // namespace Ruvek
