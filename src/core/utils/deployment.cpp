/*
 * Reads one environment variable; unset and empty ones give the same result.
 */
#include "core/utils/deployment.h"

#include <cstdlib>

namespace Ruvek {

std::string DeploymentSetting(std::string_view name) {
    const char* value = std::getenv(std::string("RUVEK_").append(name).c_str());
    return value ? value : "";
}

}  // namespace Ruvek
