/*
 * Joins an input to an output by matching id strings among the outputs found in the scenes. The
 * wake, start and frame hooks go through ConnectAt, which lets the configured one try; a match
 * receives the parameter and both sides are disabled.
 */
#include "scripting/relays/dynamic_connector.h"

#include "engine/content/type.h"
#include "engine/scene/scenes.h"

namespace Ruvek {

RUVEK_REGISTER(DynamicConnectorOutput);
RUVEK_REGISTER(DynamicConnectorInput);

void DynamicConnectorOutput::Describe(engine::Type<DynamicConnectorOutput>& type) {
    type.Field("id", &DynamicConnectorOutput::id)
        .Field("m_Reciever", &DynamicConnectorOutput::m_Reciever)
        .Operation("connect", &DynamicConnectorOutput::connect);
}

void DynamicConnectorInput::Describe(engine::Type<DynamicConnectorInput>& type) {
    type.Field("m_ConnectionPoint", &DynamicConnectorInput::m_ConnectionPoint)
        .Field("m_OutputId", &DynamicConnectorInput::m_OutputId)
        .Field("m_Parameter", &DynamicConnectorInput::m_Parameter)
        .Operation("tryConnect", &DynamicConnectorInput::tryConnect);
}

void DynamicConnectorOutput::connect(engine::Ref<engine::Object> parameter) {
    m_Reciever(parameter);
    SetEnabled(false);
}

void DynamicConnectorInput::ConnectAt(ConnectionPoint point) {
    if (point == m_ConnectionPoint) tryConnect();
}

void DynamicConnectorInput::tryConnect() {
    // Keeps a repeated manual call from handing the parameter over again.
    if (m_Endpoint) return;
    const auto outputs = engine::Scenes::FindAll<DynamicConnectorOutput>();
    const auto match = std::ranges::find(outputs, m_OutputId, &DynamicConnectorOutput::id);
    // Without a match the input stays enabled, so with ON_UPDATE the next frame tries again.
    if (match == outputs.end()) return;
    m_Endpoint = *match;
    m_Endpoint->connect(m_Parameter);
    SetEnabled(false);
}

}  // namespace Ruvek
