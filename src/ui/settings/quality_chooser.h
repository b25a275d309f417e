#pragma once

#include "core/save/save_data.h"
#include "engine/scene/component.h"

namespace engine {
class AnchoredRect;
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

struct QualityButton {
    static void Describe(engine::Type<QualityButton>& type);

    GraphicsSettings quality = GraphicsSettings::LOW;
    engine::Ref<engine::PushButton> button;
    engine::Ref<engine::TextBox> text;
    /// Shown while this level is the chosen one.
    engine::Ref<engine::AnchoredRect> underline;
};

/// The part of a component that offers the graphics levels on a row of buttons.
class QualityChooser {
public:
    void OnSelectGraphics(GraphicsSettings detail);
    void SetGraphicsButtonsSelection();
    /// Keeps the backdrop of a paused level right when post-processing has come or gone.
    static void UpdateMenu();

    /// From left to right.
    engine::List<QualityButton> qualityButtons;

protected:
    /// `owner` is the component that this is a part of.
    void ConnectQualityButtons(const engine::Component& owner);
};

/// Lets any button choose a graphics level.
class QualityLevelButton : public engine::Component {
public:
    static void Describe(engine::Type<QualityLevelButton>& type);

    static void LowQuality();
    static void MediumQuality();
    static void HighQuality();
    static void AutoQuality();
    static void CustomQuality();
};

}  // namespace Ruvek
