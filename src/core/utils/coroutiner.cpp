/*
 * Creates the shared routine host on first use and passes routines to it.
 */
#include "core/utils/coroutiner.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(Coroutiner);

Coroutiner& Coroutiner::GetIstance() {
    if (!*Instance) Instance = engine::Node::Create("Coroutiner")->Add<Coroutiner>();
    return **Instance;
}

engine::RoutineHandle Coroutiner::Add(engine::Routine routine) {
    return GetIstance().StartRoutine(std::move(routine));
}

void Coroutiner::StopAll() {
    if (*Instance) (*Instance)->StopRoutines();
}

void Coroutiner::OnWake() {
    GetNode().KeepAcrossScenes();
    // `GetIstance` fills `Instance` only after `Add` returns, so only a further host is removed
    // here.
    if (*Instance) engine::Destroy(GetNode());
}

}  // namespace Ruvek
