#pragma once

namespace Ruvek {

enum class DEATH_TYPE { DEFAULT, DROWN };

}  // namespace Ruvek
