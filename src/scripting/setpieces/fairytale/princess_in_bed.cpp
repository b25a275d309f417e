/*
 * Turns a puzzle's progress into named animator flags, with "reset" lowered by progress and raised
 * again by a reset.
 */
#include "scripting/setpieces/fairytale/princess_in_bed.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/content/type.h"

namespace Ruvek {
namespace {

constexpr const char* kSteps[] = {"step1", "step2", "step3", "step4", "step5"};

}  // namespace

RUVEK_REGISTER(PrincessInBed);

void PrincessInBed::Describe(engine::Type<PrincessInBed>& type) {
    type.Field("princess", &PrincessInBed::princess)
        .Operation("Progress", &PrincessInBed::Progress)
        .Operation("Reset", &PrincessInBed::Reset);
}

void PrincessInBed::Progress(float progress) {
    // Expects whole fifths: 0.4 times the five steps is 2 and gives "step2", while 0.5 would name
    // a flag outside `kSteps`.
    princess->SetFlag(fmt::format("step{}", progress * std::size(kSteps)), true);
    princess->SetFlag("reset", false);
}

// Leaves "reset" up until the next `Progress` lowers it.
void PrincessInBed::Reset() {
    princess->SetFlag("reset", true);
    for (const char* step : kSteps) princess->SetFlag(step, false);
}

}  // namespace Ruvek
