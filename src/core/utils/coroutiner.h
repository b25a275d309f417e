#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// The lasting host of routines that must outlive the scene or screen that starts them. Such a routine is static and
/// takes values or `Ref`s.
class Coroutiner : public engine::Component {
public:
    static void Describe(engine::Type<Coroutiner>&) {}

    inline static engine::Static<engine::Ref<Coroutiner>> Instance;

    static Coroutiner& GetIstance();
    static engine::RoutineHandle Add(engine::Routine routine);
    static void StopAll();

    void OnWake() override;
};

}  // namespace Ruvek
