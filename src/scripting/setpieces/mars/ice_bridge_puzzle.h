#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Ten pieces of an ice bridge in ten places on a ring. Turning a block swaps the pieces of its two places, and a
/// shift moves every piece one place along the ring. The bridge is whole when each piece faces its mirror image.
class IceBridgePuzzle : public engine::Component {
public:
    static constexpr int kCount = 10;

    static void Describe(engine::Type<IceBridgePuzzle>& type);

    /// Swaps the pieces of the block's two places; the scene turns the block, which carries both anchors.
    void onRotate(int blockId);
    void moveRight();
    void moveLeft();
    /// The mirror of a place or piece; the smallest `int` for a number outside the ten.
    static int getReverseIndex(int index);
    void checkSolution();

    bool completed() const { return m_Solved; }

    void OnStart() override;
    void OnFrame() override;

    engine::List<engine::Ref<engine::Node>> m_Elements;
    /// One anchor for each place; a piece hangs from the anchor of its place.
    engine::List<engine::Ref<engine::Node>> m_Pivots;
    /// The piece in each place at the start.
    engine::List<int> m_InitSettings;
    engine::List<int> m_CurrentSetting;
    bool m_Solved = false;
    engine::List<float> m_RotationSettings;
    engine::List<float> m_CurrentRotations;

    engine::Event<> onComplete;

private:
    void Shift(int by);
};

}  // namespace Ruvek
