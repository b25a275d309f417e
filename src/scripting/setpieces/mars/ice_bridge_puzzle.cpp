/*
 * Keeps a permutation of pieces over ten places and moves the scene's nodes to match it. `OnStart`
 * lays the pieces out, then block turns and shifts each change `m_CurrentSetting` first, re-hang
 * the pieces from it and end in `checkSolution`. Places index `m_CurrentSetting` and `m_Pivots`,
 * while pieces index `m_Elements` and the two rotation lists. Once solved, moves are ignored, but
 * `OnFrame` still finishes a spin under way.
 */
#include "scripting/setpieces/mars/ice_bridge_puzzle.h"

#include <array>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/math/scalar.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

/// Seconds for a piece to move to its next place, and for a half turn.
constexpr float kShiftSeconds = 1;
// Degrees a second: 180 over `kShiftSeconds` makes the half turn end together with the move.
constexpr float kSpinSpeed = 180;

}  // namespace

RUVEK_REGISTER(IceBridgePuzzle);

void IceBridgePuzzle::Describe(engine::Type<IceBridgePuzzle>& type) {
    type.Field("m_Elements", &IceBridgePuzzle::m_Elements)
        .Field("m_Pivots", &IceBridgePuzzle::m_Pivots)
        .Field("m_InitSettings", &IceBridgePuzzle::m_InitSettings)
        .Field("m_CurrentSetting", &IceBridgePuzzle::m_CurrentSetting)
        .Field("m_Solved", &IceBridgePuzzle::m_Solved)
        .Field("m_RotationSettings", &IceBridgePuzzle::m_RotationSettings)
        .Field("m_CurrentRotations", &IceBridgePuzzle::m_CurrentRotations)
        .Field("onComplete", &IceBridgePuzzle::onComplete)
        .Operation("onRotate", &IceBridgePuzzle::onRotate)
        .Operation("moveRight", &IceBridgePuzzle::moveRight)
        .Operation("moveLeft", &IceBridgePuzzle::moveLeft)
        .Operation("getReverseIndex", &IceBridgePuzzle::getReverseIndex)
        .Operation("checkSolution", &IceBridgePuzzle::checkSolution);
}

int IceBridgePuzzle::getReverseIndex(int index) {
    // The table is its own inverse: 1 gives 4, and 4 gives 1.
    static constexpr int kMirror[kCount] = {5, 4, 3, 2, 1, 0, 9, 8, 7, 6};
    return index >= 0 && index < kCount ? kMirror[index] : std::numeric_limits<int>::min();
}

void IceBridgePuzzle::OnStart() {
    m_CurrentSetting.assign(kCount, 0);
    m_RotationSettings.assign(kCount, 0);
    m_CurrentRotations.assign(kCount, 0);
    for (int slot = 0; slot < kCount; ++slot) {
        // `m_InitSettings` needs ten entries, each a valid index into `m_Elements` and none
        // repeated, or one piece would be hung twice.
        const int element = m_InitSettings[slot];
        m_CurrentSetting[slot] = element;
        engine::Node& piece = *m_Elements[element];
        piece.SetParent(m_Pivots[slot], engine::Keep::Local);
        piece.SetLocalPosition(engine::Vec3());
        piece.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
}

void IceBridgePuzzle::onRotate(int blockId) {
    if (m_Solved) return;
    static constexpr int kPairs[5][2] = {{0, 5}, {1, 4}, {2, 3}, {8, 7}, {9, 6}};
    const bool known = blockId >= 0 && blockId < 5;
    const int a = known ? kPairs[blockId][0] : 0;
    const int b = known ? kPairs[blockId][1] : 1;
    // Both lists swap, so each piece stays on the anchor it already hung from, and just the place
    // number of that anchor changes. An id outside 0 to 4 swaps places 0 and 1.
    std::swap(m_CurrentSetting[a], m_CurrentSetting[b]);
    std::swap(m_Pivots[a], m_Pivots[b]);
    for (const int slot : {a, b}) {
        engine::Node& piece = *m_Elements[m_CurrentSetting[slot]];
        piece.SetParent(m_Pivots[slot]);
        piece.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    checkSolution();
}

void IceBridgePuzzle::moveRight() {
    Shift(1);
}

void IceBridgePuzzle::moveLeft() {
    Shift(-1);
}

void IceBridgePuzzle::Shift(int by) {
    if (m_Solved) return;
    const engine::List<int> old = m_CurrentSetting;
    // Reads from the copy, since writing in place would overwrite pieces not yet moved. On a shift
    // right, place 0 looks up -1, which wraps to 9.
    for (int slot = 0; slot < kCount; ++slot) m_CurrentSetting[slot] = old[engine::WrapIndex(slot - by, kCount)];
    for (int slot = 0; slot < kCount; ++slot) {
        engine::Node& piece = *m_Elements[m_CurrentSetting[slot]];
        piece.SetParent(m_Pivots[slot]);
        piece.SetLocalRotation(engine::Quat(1, 0, 0, 0));
        engine::Tween::MoveTo(piece, m_Pivots[slot]->Position(), kShiftSeconds);
    }
    // The ring's two bends turn a piece over on its way round.
    const std::array<int, 2> bends = by > 0 ? std::array{3, 8} : std::array{2, 7};
    // These are the places of arrival: going right, pieces pass from 2 to 3 and from 7 to 8, and
    // going left they cross the same two bends backwards.
    for (const int slot : bends) {
        const int element = m_CurrentSetting[slot];
        // Indexed by piece, so the spin follows it through later moves. It starts half a turn
        // round and runs up to 360 or down to 0, which are the same resting pose.
        m_CurrentRotations[element] = 180;
        m_RotationSettings[element] = by > 0 ? 360 : 0;
    }
    checkSolution();
}

void IceBridgePuzzle::checkSolution() {
    if (m_Solved) return;
    for (int slot = 0; slot < kCount; ++slot) {
        // Pieces needn't be in their own places: piece 7 in place 1 is right if piece 8 is in
        // place 4. Turning a known block swaps two mirrored places, which leaves this result
        // unchanged.
        if (m_CurrentSetting[getReverseIndex(slot)] != getReverseIndex(m_CurrentSetting[slot])) return;
    }
    m_Solved = true;
    onComplete();
}

void IceBridgePuzzle::OnFrame() {
    // The second bound covers frames before `OnStart` has filled the rotation lists.
    for (int element = 0; element < m_Elements.Count() && element < m_CurrentRotations.Count(); ++element) {
        float& angle = m_CurrentRotations[element];
        if (angle == m_RotationSettings[element]) continue;
        angle = engine::MoveToward(angle, m_RotationSettings[element], kSpinSpeed * engine::Clock::Delta());
        m_Elements[element]->SetLocalAngle(-angle);
    }
}

}  // namespace Ruvek
