#pragma once

#include <string>

#include "engine/ui/text/text_layout.h"
#include "engine/ui/visuals/visual.h"

namespace engine {

/// Shows a UTF-8 text in its rectangle, wrapped, and smaller than `size` where it would not fit otherwise.
class TextBox : public Visual {
public:
    static void Describe(Type<TextBox>& type);

    TextBox() { blocksPointers = false; }

    /// The size that it is drawn at, and the lines that it then has.
    float FittedSize();
    int LineCount();
    /// Whether it sticks out of its rectangle even at `minSize`.
    bool Overflows();

    std::optional<SizeWish> Measure(int axis) override;
    void Paint(CanvasPainter& painter) override;

    std::string text;
    /// The em, in canvas units.
    float size = 32;
    /// It shrinks no further than this.
    float minSize = 12;
    bool bold = false;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = true;
    /// The most width that it asks of a layout; 0 for no limit.
    float maxWidth = 0;

private:
    /// What the layout was last fitted to.
    struct FitInput {
        Vec2 room;
        float size = 0;
        float minSize = 0;
        float lineSpacing = 0;
        bool wrap = false;

        bool operator==(const FitInput&) const = default;
    };

    void Shape();
    void WrapAt(float width, float em);
    void Fit();
    bool FitsAt(float em, Vec2 room);
    /// From the top of the first line to the bottom of the last, in ems.
    float LinesHeight() const;
    /// Builds in pixels, with `room` as the rectangle. False when the glyph atlas is full.
    bool AddGlyphs(Geometry& mesh, const Rect& room, float pixelSize, bool snap) const;

    TextLayout layout;
    std::string shapedText;
    bool shapedBold = false;
    std::optional<FitInput> fitInput;
    float fittedSize = 0;
};

}  // namespace engine
