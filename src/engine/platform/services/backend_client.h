#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Starts the `BackendService` when it wakes, and hosts the routines that wait for its replies across scenes.
class BackendClient final : public Component {
public:
    static void Describe(Type<BackendClient>& type);

    void OnWake() override;

    std::string applicationId;
    std::string clientKey;
};

}  // namespace engine
