/*
 * Keeps a Box2D distance joint in step with the component's fields. While enabled, the component
 * is listed with the physics world, and `PrepareStep` makes, remakes, tunes or drops the solver's
 * joint as the fields and both bodies require. `solverJoint` is null whenever nothing is held,
 * which `TakeHold` and `LetGo` maintain between them.
 */
#include "engine/physics/joint.h"

#include <box2d/box2d.h>

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver.h"

namespace engine {

using Solver::ToSolver;

RUVEK_REGISTER(Joint);

void Joint::Describe(Type<Joint>& type) {
    type.Field("other", &Joint::other)
        .Field("anchor", &Joint::anchor)
        .Field("otherAnchor", &Joint::otherAnchor)
        .Field("length", &Joint::length)
        .Field("measureLength", &Joint::measureLength)
        .Field("frequency", &Joint::frequency)
        .Field("dampingRatio", &Joint::dampingRatio)
        .Order(kEngineOrder);
}

void Joint::OnEnable() {
    PhysicsWorld::Current().joints.push_back(this);
}

void Joint::OnDisable() {
    LetGo();
    PhysicsWorld::Current().joints.Remove(this);
}

void Joint::PrepareStep() {
    if (!body) body = Get<Body>();
    // Box2D cannot join a body to itself, and both solver bodies must exist before their masses
    // and anchors are used.
    if (!body || !other || body == other || !body->solverBody || !other->solverBody) return LetGo();
    // Letting go nulls `solverJoint`, so the next line makes the joint anew in the same call.
    if (solverJoint && !IsAsDescribed()) LetGo();
    if (!solverJoint) TakeHold();

    // A spring's strength goes with the masses, which may change.
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, body->solverBody, other->solverBody);
    // These two are updated in place, so going from 3 to 5 swings a second keeps the joint, while
    // going from 0 to 3 remakes it.
    solverJoint->SetStiffness(stiffness);
    solverJoint->SetDamping(damping);
}

bool Joint::IsAsDescribed() const {
    const bool isSpring = solverJoint->GetMinLength() < solverJoint->GetMaxLength();
    // Box2D raises a shorter length to `b2_linearSlop`. Without the same limit here, a length of 0
    // would never match and the joint would be remade at each call.
    return solverJoint->GetBodyB() == other->solverBody && solverJoint->GetLocalAnchorA() == ToSolver(anchor) &&
           solverJoint->GetLocalAnchorB() == ToSolver(otherAnchor) &&
           solverJoint->GetLength() == std::max(length, b2_linearSlop) && isSpring == (frequency > 0);
}

void Joint::TakeHold() {
    b2DistanceJointDef definition;
    definition.bodyA = body->solverBody;
    definition.bodyB = other->solverBody;
    definition.localAnchorA = ToSolver(anchor);
    definition.localAnchorB = ToSolver(otherAnchor);
    if (measureLength) {
        // Written to the field itself, so that `IsAsDescribed` compares the joint with the
        // measured distance.
        length = b2Distance(definition.bodyA->GetWorldPoint(definition.localAnchorA),
                            definition.bodyB->GetWorldPoint(definition.localAnchorB));
    }
    definition.length = length;
    // Equal limits make the rod rigid. A spring keeps the definition's wide default limits, by
    // which `IsAsDescribed` tells the two apart.
    if (frequency <= 0) definition.minLength = definition.maxLength = length;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    solverJoint = static_cast<b2DistanceJoint*>(PhysicsWorld::Current().solver->CreateJoint(&definition));
}

void Joint::LetGo() {
    if (solverJoint) PhysicsWorld::Current().solver->DestroyJoint(std::exchange(solverJoint, nullptr));
}

}  // namespace engine
