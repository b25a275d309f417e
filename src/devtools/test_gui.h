#pragma once

#include <string>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// A panel for trying out a link to a watch: a number with two buttons, the last message and the state of the link.
class TestGui : public engine::Component {
public:
    static constexpr float ButtonSize = 80;
    static constexpr int MaximumDisplayValue = 6;
    static constexpr int MinimumDisplayValue = 1;

    static void Describe(engine::Type<TestGui>& type);

    void HandleReceivedMessage(const std::string& received) { message = received; }
    void HandleChangedConnectivityStatus(bool isConnected);
    /// Unlike the buttons, this knows no bounds.
    void UpdateDisplayValue(int deltaValue) { displayValue += deltaValue; }

    void OnWake() override;
    void OnGui() override;

    int displayValue = 0;
    std::string message = "Waiting for Animation";
    std::string connectivity = "Not Connected";

private:
    engine::Vec2 screenCenter;
    engine::Rect buttonIncreasePosition;
    engine::Rect buttonDecreasePosition;
    engine::Rect valueDisplayPosition;
    engine::Rect messageLabelPosition;
    engine::Rect connectivityLabelPosition;
};

}  // namespace Ruvek
