#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Ruvek {

/// Writes the average frame rate into the node's `ScreenText`, in the colours of a traffic light.
class FPSHUD : public engine::Component {
public:
    static void Describe(engine::Type<FPSHUD>& type);

    void OnStart() override;
    void OnFrame() override;

    /// In game time, so the display holds still during a pause.
    float updateInterval = 0.5f;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

/// Shows where a camera is and whether it is active.
class ComponentInfoDebug : public engine::Component {
public:
    static void Describe(engine::Type<ComponentInfoDebug>& type);

    void OnGui() override;

    engine::Ref<engine::Camera> m_Object;
};

/// Mirrors the node's layer in a field, for tools that show fields.
class DebugLayerMask : public engine::Component {
public:
    static void Describe(engine::Type<DebugLayerMask>& type);

    void OnFrame() override { layerMaskIndex = GetNode().Layer(); }

    int layerMaskIndex = 0;
};

}  // namespace Ruvek
