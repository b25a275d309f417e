/*
 * Registers a self-advancing rotator whose `targetTransform` is described beside the inherited
 * fields.
 */
#include "platforms/rotation/rotating_object.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(RotatingObject);

void RotatingObject::Describe(engine::Type<RotatingObject>& type) {
    type.Base<RotatingAbstract>().Field("targetTransform", &RotatingObject::targetTransform);
}

}  // namespace Ruvek
