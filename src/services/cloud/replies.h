/*
 * Lets a routine wait for a backend or web reply by checking it once per frame, optionally logging
 * the outcome.
 */
#pragma once

#include "core/utils/text_utils.h"
#include "engine/base/log.h"
#include "engine/platform/services/reply.h"
#include "engine/scene/routine.h"

namespace Ruvek {

// Takes the reply by value, so the routine holds its own copy. The loop tests first, so a reply
// that is already done costs no frame.
template <class T>
engine::Routine UntilDone(engine::Reply<T> reply) {
    while (!reply.Done()) co_await engine::NextFrame();
}

/// The same, and then logs how it ended after `head`.
template <class T>
engine::Routine UntilDone(engine::Reply<T> reply, const char* head) {
    co_await UntilDone(reply);
    engine::Log::Info("{}{}\nIsFaulted: {}\nIsCanceled: {}", head, TrueOrFalse(reply.Done()),
                      TrueOrFalse(reply.Faulted()), TrueOrFalse(reply.Cancelled()));
    if (reply.Faulted()) engine::Log::Warning("{}", reply.Error());
}

}  // namespace Ruvek
