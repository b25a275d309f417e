#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextBox;
}  // namespace engine

namespace Ruvek {

/// Tells how many bulbs are left to pay for hints.
class BulbCounter : public engine::Component {
public:
    static void Describe(engine::Type<BulbCounter>& type);

    /// Of the bulbs found in all levels; never below 0.
    static int Available(int spentBulbs);

    void UpdateText(int spentBulbs);
    /// Free in debug mode.
    void SpentBulb();

    void OnEnable() override;
    void OnDisable() override;

    /// Optional.
    engine::Ref<engine::TextBox> text;
    /// One of these is raised on enabling and with each change.
    engine::Event<> onNonBulbs;
    engine::Event<> onHaveBulbs;
};

}  // namespace Ruvek
