#pragma once

#include <string>
#include <string_view>

namespace Ruvek {

/// What whoever ships the game fills in, such as web addresses and the keys of services: the environment variable
/// RUVEK_`name`, or nothing. The keys are secrets, so a setting is never logged.
std::string DeploymentSetting(std::string_view name);

}  // namespace Ruvek
