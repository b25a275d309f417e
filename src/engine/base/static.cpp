/*
 * Chains each Static in at the head, so ResetAll ends the newest first.
 */
#include "engine/base/static.h"

namespace engine {
namespace {
StaticBase* newest = nullptr;
}

void StaticBase::Enlist() {
    older = std::exchange(newest, this);
}

void StaticBase::ResetAll() {
    while (newest) std::exchange(newest, newest->older)->Reset();
}

}  // namespace engine
