#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Ruvek {

class PexesoPuzzleElement;

/// A memory game: the window shows one hidden symbol, and the player opens the tile that hides it. A right tile is
/// solved and leaves the game, a wrong one brings a new question; the animations set the pace by calling back.
class PexesoPuzzle : public engine::Component {
public:
    using PuzzleEvent = engine::Event<>;

    static void Describe(engine::Type<PexesoPuzzle>& type);

    /// Once only.
    void activatePuzzle();
    /// Asks for a tile at random, or finishes when none is left.
    void viewAnyElement();
    /// The tapped tile's answer: `success` when it was the one asked for.
    void onElementSelectResult(bool success);
    /// The window has closed.
    void onAnimationCloseEnd() { viewAnyElement(); }
    void onFinished();

    engine::List<engine::Ref<PexesoPuzzleElement>> m_Elements;
    /// Bool "IsOpen".
    engine::Ref<engine::Animator> m_MainWindowAnimator;
    /// Not solved yet.
    engine::List<engine::Ref<PexesoPuzzleElement>> m_ActiveElements;
    bool m_Finished = false;
    bool m_Activated = false;
    /// Where in `m_ActiveElements` the tile asked for is; -1 while no question is open.
    int m_LastIndex = -1;
    PuzzleEvent onFinish;
    PuzzleEvent onWindowOpen;
    PuzzleEvent onWindowClose;
};

/// A tile of the memory game, with its symbol's preview and red, orange and green lights.
class PexesoPuzzleElement : public engine::Component {
public:
    using PuzzleEvent = engine::Event<>;

    static void Describe(engine::Type<PexesoPuzzleElement>& type);

    /// The tile was tapped; its opening animation then calls `onCheckStatus`.
    void onClick();
    void onCheckStatus();
    void restart();
    void hideSymbol();
    /// Becomes the tile asked for.
    void active();
    void deactive(bool success);
    void finish();

    engine::Ref<PexesoPuzzle> m_Controller;
    /// Triggers "Open" and "Finish".
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Node> m_PreviewSymbol;
    engine::Ref<engine::Node> m_RedLed;
    engine::Ref<engine::Node> m_OrangeLed;
    engine::Ref<engine::Node> m_GreenLed;
    bool m_Done = false;
    /// This is the tile asked for.
    bool m_Active = false;
    PuzzleEvent onOpen;
    PuzzleEvent onClose;
    PuzzleEvent onFinish;
    PuzzleEvent onSuccess;
    PuzzleEvent onFail;

private:
    void Lights(bool red, bool orange, bool green);
};

}  // namespace Ruvek
