#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// An endpoint that objects of other scenes find by its id.
class DynamicConnectorOutput : public engine::Component {
public:
    static void Describe(engine::Type<DynamicConnectorOutput>& type);

    /// Passes the object on and disables this component, which can still be found.
    void connect(engine::Ref<engine::Object> parameter);

    std::string id;
    engine::Event<engine::Ref<engine::Object>> m_Reciever;
};

/// Hands an object to an endpoint, once.
class DynamicConnectorInput : public engine::Component {
public:
    enum class ConnectionPoint { ON_AWAKE = 1, ON_START, ON_UPDATE, MANUALY };

    static void Describe(engine::Type<DynamicConnectorInput>& type);

    void tryConnect();

    void OnWake() override { ConnectAt(ConnectionPoint::ON_AWAKE); }
    void OnStart() override { ConnectAt(ConnectionPoint::ON_START); }
    void OnFrame() override { ConnectAt(ConnectionPoint::ON_UPDATE); }

    ConnectionPoint m_ConnectionPoint = ConnectionPoint::MANUALY;
    std::string m_OutputId;
    engine::Ref<engine::Object> m_Parameter;

private:
    void ConnectAt(ConnectionPoint point);

    engine::Ref<DynamicConnectorOutput> m_Endpoint;
};

}  // namespace Ruvek
