/*
 * Plays flip books of meshes and of vector pictures in simulated time and compares the frame on
 * the drawer with the one expected. The frame is identified by finding the drawer's current mesh
 * or picture in the animator's own buffer, so the animator and its drawer must sit on one node.
 */
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"
#include "support/tally.h"
#include "visuals/flipbooks/mesh_buffer_animator.h"
#include "visuals/flipbooks/vector_graphics_buffer_animator.h"
#include "visuals/staged_test.h"

namespace Ruvek {
namespace {

using FlipBookTest = EngineTest;

// A frame lasts 0.5 / 4 = 0.125 s and progress starts at 0.0625 s. The first step therefore
// reaches 0.1875 s, the middle of frame 1, and the fourth reaches 0.5625 s, past the end. Playing
// backwards, the first step already falls below zero: that completes a single run but wraps a loop
// to frame 3.
TEST_F(FlipBookTest, PlaysItsFramesByItsWrapMode) {
    // What shows after each eighth of a second, a sixteenth off the frames' boundaries; "!" is the completion.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "1233!33333333"},
        {"rewind: true", "1230!00000000"},
        {"wrapMode: LOOP, loops: 1", "12301230!0000"},
        {"wrapMode: PING_PONG, timeScale: 0.9", "123332100012"},
        {"direction: false", "0!00000000000"},
        {"wrapMode: LOOP, direction: false", "321032103210"},
    };
    for (const auto& [fields, expected] : cases) {
        const auto book = Load(fmt::format(R"(
name: Book
components:
  MeshDrawer: {{}}
  MeshBufferAnimator:
    {{buffer: [{{asset: Mesh}}, {{asset: Mesh}}, {{asset: Mesh}}, {{asset: Mesh}}], duration: 0.5, progress: 0.0625,
     onComplete: {{call: Tally.Note, with: "!"}}, {}}}
)",
                                           fields))
                              ->Get<MeshBufferAnimator>();
        std::string shown;
        for (int i = 0; i < 12; ++i) {
            RunFrames(1, 0.125f);
            shown += std::to_string(book->buffer.IndexOf(book->Get<engine::MeshDrawer>()->mesh)) + Tally::Take();
        }
        EXPECT_EQ(shown, expected) << fields;
        // Without this the finished book would stay in the scene beside the one the next case
        // loads.
        engine::DestroyNow(book->GetNode());
    }
}

TEST_F(FlipBookTest, ALoopOfNoDurationCanBeGivenOneLater) {
    const auto book = Load(R"(
name: Book
components:
  PictureDrawer: {}
  VectorGraphicsBufferAnimator: {buffer: [art/visuals/fish.svg, art/visuals/knot.svg], wrapMode: LOOP, duration: 0}
)")
                          ->Get<VectorGraphicsBufferAnimator>();
    const auto& picture = book->Get<engine::PictureDrawer>()->picture;
    RunFrames(3);
    EXPECT_EQ(picture, book->buffer[0]);
    // Two pictures now share one second, so 0.7 s lands in the second half.
    book->duration = 1;
    RunSeconds(0.7f);
    EXPECT_EQ(picture, book->buffer[1]);

    book->GetNode().Send("Pause");
    // Another 0.5 s of play would bring the book to 1.2 s, back on the first picture, so still
    // seeing the second shows that time stood still.
    RunSeconds(0.5f);
    EXPECT_EQ(picture, book->buffer[1]);
    book->GetNode().Send("Restart");
    RunFrames();
    EXPECT_EQ(picture, book->buffer[0]);
}

}  // namespace
}  // namespace Ruvek
