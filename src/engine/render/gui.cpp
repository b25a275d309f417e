/*
 * Gathers the widgets and pictures that components ask for during `OnGui`, then hands them to
 * `Drawing` as overlays. `Run` drives a frame: it resets the shared `state`, runs the `OnGui`
 * pass, closes the ImGui frame if a widget opened one, and passes on the panel before the
 * pictures. Widgets go straight into ImGui, while pictures wait in a list. ImGui measures y
 * downwards and the painter upwards, so y is turned over wherever the two meet.
 */
#include "engine/render/gui.h"

#include <imgui.h>

#include <cstring>

#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/passes.h"

namespace engine::Gui {
namespace {

constexpr float kMargin = 8;

struct Picture {
    Rect area;
    Ref<Texture> texture;
    Color tint;
};

struct State {
    // Not copyable, since two copies would both destroy the one context.
    State() = default;
    State(const State&) = delete;
    ~State() {
        if (context) ImGui::DestroyContext(context);
    }

    /// Made for the first widget; most runs never show one.
    ImGuiContext* context = nullptr;
    Ref<Texture> font;
    bool panelOpen = false;
    Vec2 mouse;
    bool mouseHeld = false;
    Color tint;
    int lines = 0;
    int buttons = 0;
    std::vector<Picture> pictures;
    // Scratch space for both paint functions, which clear it before filling it.
    Geometry geometry;
};

Static<State> state;

void CreateContext() {
    state->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its window settings to a file.
    io.IniFilename = nullptr;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image atlas(width, height);
    // The pixels belong to ImGui's atlas, hence the copy. The rows need no turning: the atlas's
    // first row has v = 0, as an `Image`'s first row has.
    std::memcpy(static_cast<void*>(atlas.Pixels().data()), pixels, atlas.Pixels().size_bytes());
    state->font = Texture::Create(std::move(atlas), "GUI font");
}

/// All widgets lie on one unseen panel that covers the screen.
void OpenPanel() {
    // The first widget of a frame starts the ImGui frame and later ones return here. `Run` closes
    // it again with `End` and `Render`.
    if (std::exchange(state->panelOpen, true)) return;
    if (!state->context) CreateContext();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Window::Size().x, Window::Size().y};
    // From the bottom to the top: in a window 600 high, a mouse at y = 590 becomes 10.
    io.MousePos = {state->mouse.x, io.DisplaySize.y - state->mouse.y};
    io.MouseDown[ImGuiMouseButton_Left] = state->mouseHeld;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("panel", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

/// Makes `widget` at `position`, in the present tint.
template <class Widget>
void Place(Vec2 position, Widget widget) {
    OpenPanel();
    const Color tint = state->tint;
    ImGui::SetCursorScreenPos({position.x, position.y});
    // The tint colours text, so a button's caption takes it but its background does not.
    ImGui::PushStyleColor(ImGuiCol_Text, {tint.r, tint.g, tint.b, tint.a});
    widget();
    ImGui::PopStyleColor();
}

Color32 Unpack(ImU32 color) {
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

void PaintPanel(Painter& painter) {
    const ImDrawData& data = *ImGui::GetDrawData();
    Geometry& geometry = state->geometry;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        // A list's indices count from its own first vertex, so each list starts with empty
        // geometry.
        geometry.Clear();
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            geometry.AddVertex({vertex.pos.x, data.DisplaySize.y - vertex.pos.y, 0}, Unpack(vertex.col),
                               {vertex.uv.x, vertex.uv.y});
        }
        geometry.triangles.assign(list->IdxBuffer.begin(), list->IdxBuffer.end());
        painter.Draw(geometry, Mat4(1), {.texture = state->font.Get()});
    }
}

void PaintPictures(Painter& painter) {
    for (const auto& [area, texture, tint] : state->pictures) {
        if (!texture) continue;
        state->geometry.Clear();
        // The quad wants its bottom edge, measured upwards. In a window 600 high, an area at y =
        // 10 with height 50 starts at 600 - 60 = 540.
        state->geometry.AddQuad({area.x, Window::Size().y - area.Max().y, area.width, area.height});
        painter.Draw(state->geometry, Mat4(1), {.texture = texture.Get(), .tint = tint});
    }
}

}  // namespace

Color Tint() {
    return state->tint;
}

void SetTint(Color tint) {
    state->tint = tint;
}

void DrawTexture(const Rect& area, Texture& texture) {
    // Stores the tint of this moment, so a later `SetTint` leaves this picture alone.
    state->pictures.push_back({area, texture, state->tint});
}

void Label(const Rect& area, std::string_view text) {
    Place(area.Min(), [&] {
        // ImGui takes this position relative to the window, which equals the screen position
        // because the panel lies at (0, 0). A negative one turns wrapping off.
        ImGui::PushTextWrapPos(area.width > 0 ? area.Max().x : -1);
        // The length is passed along because a `string_view` need not end in a zero. Percent signs
        // in the text are printed as they are.
        ImGui::Text("%.*s", static_cast<int>(text.size()), text.data());
        ImGui::PopTextWrapPos();
    });
}

void Line(std::string_view text) {
    // The line height below can be asked for once a context and a frame exist, which `Label` would
    // bring about too late.
    OpenPanel();
    Label({kMargin, kMargin + static_cast<float>(state->lines++) * ImGui::GetTextLineHeightWithSpacing()}, text);
}

bool Button(const Rect& area, std::string_view text) {
    bool clicked = false;
    Place(area.Min(), [&] {
        // ImGui follows a press by the widget's ID from frame to frame. The running number tells
        // buttons with equal texts apart, and holds as long as the buttons come in the same order
        // each frame.
        ImGui::PushID(state->buttons++);
        clicked = ImGui::Button(std::string(text).c_str(), {area.width, area.height});
        ImGui::PopID();
    });
    return clicked;
}

void Run(Vec2 mouse, bool mouseHeld) {
    state->mouse = mouse;
    state->mouseHeld = mouseHeld;
    state->tint = kWhite;
    state->lines = 0;
    state->buttons = 0;
    Passes::Run(Hook::Gui, &Component::OnGui);

    // Without a widget in this frame, ImGui is not touched at all.
    if (std::exchange(state->panelOpen, false)) {
        ImGui::End();
        ImGui::Render();
        Drawing::DrawOverlay(&PaintPanel);
    }
    if (!state->pictures.empty()) Drawing::DrawOverlay(&PaintPictures);
    state->pictures.clear();
}

}  // namespace engine::Gui
