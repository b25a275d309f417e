/*
 * Runs the real main loop against a component that writes each callback it hears into a diary,
 * then compares the diary's text. Run starts a fresh application, lets the witness act once from
 * inside the loop, and returns the diary after teardown. A test therefore has to supply something
 * that ends the loop.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "support/engine_test.h"

using namespace engine;

namespace {

/// Does one thing to the process in its first frame, and notes what it hears afterwards.
struct LoopWitness : Component {
    static void Describe(Type<LoopWitness>&) {}

    void OnFrame() override {
        *diary += "frame ";
        // Empties act before calling it, so that later frames do nothing more.
        if (act) std::exchange(act, {})();
    }
    void OnPause(bool paused) override {
        *diary += paused ? "pause " : "resume ";
        // A run that gets paused must supply whenPaused, as calling an empty function throws.
        if (paused) whenPaused();
    }
    void OnQuit() override { *diary += "quit "; }
    void OnDestroy() override { *diary += "destroy"; }

    std::function<void()> act;
    std::function<void()> whenPaused;
    std::string* diary = nullptr;
};

class MainLoopTest : public EngineTest {
protected:
    ~MainLoopTest() override {
        // Gives both signals their default effect again, so that they can end the test program
        // afterwards.
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    }

    std::string Run(std::function<void()> act, std::function<void()> whenPaused = {}) {
        Restart();
        std::string diary;
        const Ref<LoopWitness> witness = Node::Create("Witness")->Add<LoopWitness>();
        witness->act = std::move(act);
        witness->whenPaused = std::move(whenPaused);
        witness->diary = &diary;
        RunMainLoop(*application);
        // Tears down while diary still exists, because OnDestroy writes its last word through the
        // pointer.
        application.reset();
        return diary;
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(MainLoopTest, EveryWayOutSaysGoodbyeBeforeTearingDown) {
    const auto saidGoodbye = testing::EndsWith("quit destroy");
    EXPECT_THAT(Run([] { std::raise(SIGINT); }), saidGoodbye);
    EXPECT_THAT(Run([] { std::raise(SIGTERM); }), saidGoodbye);
    EXPECT_THAT(Run([] { Push({.type = SDL_QUIT}); }), saidGoodbye);
    EXPECT_THAT(Run([] { Application::Current().RequestQuit(); }), saidGoodbye);
}

TEST_F(MainLoopTest, NoFramesRunWhileMinimised) {
    std::jthread player;
    const auto minimise = [] { Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}); };
    const std::string diary = Run(minimise, [&] {
        // No frame runs during the pause to push the events, so another thread has to wake the
        // loop.
        player = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
            Push({.type = SDL_QUIT});
        });
    });
    EXPECT_THAT(diary, testing::MatchesRegex("frame pause (frame )?resume .*"));
}

}  // namespace
