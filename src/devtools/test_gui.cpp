/*
 * Lays out a panel once, in `OnWake`, and draws it from the public fields at each `OnGui`. The
 * buttons and the operations meet in those fields: a handler merely stores what it was told, and
 * the next `OnGui` shows it.
 */
#include "devtools/test_gui.h"

#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/gui.h"

namespace Ruvek {

namespace Gui = engine::Gui;

RUVEK_REGISTER(TestGui);

void TestGui::Describe(engine::Type<TestGui>& type) {
    type.Field("displayValue", &TestGui::displayValue)
        .Field("message", &TestGui::message)
        .Field("connectivity", &TestGui::connectivity)
        .Operation("HandleReceivedMessage", &TestGui::HandleReceivedMessage)
        .Operation("HandleChangedConnectivityStatus", &TestGui::HandleChangedConnectivityStatus)
        .Operation("UpdateDisplayValue", &TestGui::UpdateDisplayValue);
}

void TestGui::HandleChangedConnectivityStatus(bool isConnected) {
    connectivity = isConnected ? "Connected" : "Not Connected";
}

void TestGui::OnWake() {
    // Taken only once, so the panel stays where it is if the window changes size later.
    screenCenter = engine::Vec2(engine::Window::Width() / 2, engine::Window::Height() / 2);
    // Measured in buttons, from the middle of the screen.
    const auto cell = [&](float x, float y, float width) {
        // With the middle at (400, 300), `cell(-1.5f, -0.5f, 1)` starts at (280, 260) and is 80 by
        // 80.
        return engine::Rect{screenCenter.x + x * ButtonSize, screenCenter.y + y * ButtonSize, width * ButtonSize,
                            ButtonSize};
    };
    buttonIncreasePosition = cell(0.5f, -0.5f, 1);
    buttonDecreasePosition = cell(-1.5f, -0.5f, 1);
    valueDisplayPosition = cell(0, -0.5f, 1);
    messageLabelPosition = cell(0, 1, 4);
    connectivityLabelPosition = cell(0, 1.5f, 4);
}

void TestGui::OnGui() {
    // `Gui::Button` has to stay on the left of `&&`: it draws the button as well as reporting the
    // click. With the bound tested first, the button would vanish once the limit is reached.
    if (Gui::Button(buttonIncreasePosition, "Increase") && displayValue < MaximumDisplayValue) UpdateDisplayValue(1);
    if (Gui::Button(buttonDecreasePosition, "Decrease") && displayValue > MinimumDisplayValue) UpdateDisplayValue(-1);
    Gui::Label(valueDisplayPosition, std::to_string(displayValue));
    Gui::Label(messageLabelPosition, message);
    Gui::Label(connectivityLabelPosition, connectivity);
}

}  // namespace Ruvek
