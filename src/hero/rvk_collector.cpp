/*
 * Registers the collector and exposes its two empty trigger hooks to the engine by name.
 */
#include "hero/rvk_collector.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"

namespace Ruvek {

RUVEK_REGISTER(RVKCollector);

void RVKCollector::Describe(engine::Type<RVKCollector>& type) {
    type.Operation("TriggerEnter", &RVKCollector::TriggerEnter).Operation("TriggerExit", &RVKCollector::TriggerExit);
}

}  // namespace Ruvek
