#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class PictureBox;
class PushButton;
class TextBox;
class Visual;
}  // namespace engine

namespace Ruvek {

class SlotManager;

/// Shows one save slot. Choosing or deleting it leads back to the main menu.
class SlotPanel : public engine::Component {
public:
    enum class State { UNUSED, USED, SELECTED };

    static void Describe(engine::Type<SlotPanel>& type);

    void initSlot(SlotManager& owner, int slot, float percents, State newState);
    void setState(State newState);
    void selectSlot();
    void deleteSlot();

    engine::Ref<engine::TextBox> slotNumber;
    engine::Ref<engine::TextBox> slotPercents;
    engine::Ref<engine::PushButton> selectButton;
    /// The first picture in `selectButton`.
    engine::Ref<engine::PictureBox> selectGraphics;
    engine::Ref<engine::PushButton> deleteButton;
    /// Marks the current slot.
    engine::Ref<engine::Visual> selectRing;
    engine::Color emptySlotColor = Grey(71);
    engine::Color startedSlotColor = Grey(193);
    engine::Color selectedSlotColor = Grey(245);
    State state = State::UNUSED;
    engine::Ref<SlotManager> manager;
    int number = 0;

private:
    static constexpr engine::Color Grey(float level) { return {level / 255, level / 255, level / 255, 1}; }
    static engine::Routine SelectSlotCoroutine();
    static engine::Routine DeleteSlotCoroutine() { return SelectSlotCoroutine(); }
};

}  // namespace Ruvek
