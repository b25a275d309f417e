/*
 * Turns attribute text into numbers, colours, transforms and paths. The `Scan` helpers share their
 * caller's `SvgScanner`, so the order of calls must be the order of the text. Where several values
 * are read inside braces, the code relies on C++ evaluating them from left to right. Path data
 * goes through `PathReader`, which carries the pen, the last control point and the last command
 * from one step to the next.
 */
#include "engine/render/vector/svg/svg_values.h"

#include <cctype>

#include "engine/render/vector/svg/svg_scanner.h"

namespace engine::SvgValues {
namespace {

constexpr float kFullChannel = 255;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},     {"white", "#fff"},     {"red", "#f00"},          {"lime", "#0f0"},     {"blue", "#00f"},
    {"yellow", "#ff0"},    {"aqua", "#0ff"},      {"fuchsia", "#f0f"},      {"gray", "#808080"},  {"silver", "#c0c0c0"},
    {"maroon", "#800000"}, {"green", "#008000"},  {"navy", "#000080"},      {"olive", "#808000"}, {"teal", "#008080"},
    {"purple", "#800080"}, {"orange", "#ffa500"}, {"transparent", "#0000"},
};

float ScanShare(SvgScanner& scanner, float whole) {
    const float number = scanner.Number();
    return scanner.Accept("%") ? number / 100 * whole : number;
}

// The opening "rgb(" or "rgba(" is already consumed. Channels end up between 0 and 1: "255, 50%,
// 0" gives 1, 0.5 and 0.
Color ScanChannels(SvgScanner& scanner) {
    Color color;
    for (float* channel : {&color.r, &color.g, &color.b}) {
        *channel = Clamp01(ScanShare(scanner, kFullChannel) / kFullChannel);
    }
    if (scanner.AtNumber()) color.a = Clamp01(ScanShare(scanner, 1));
    scanner.Expect(")");
    scanner.ExpectEnd();
    return color;
}

// Reads one step but leaves its closing parenthesis to `ReadTransform`.
Affine ScanTransformStep(SvgScanner& scanner) {
    const auto opens = [&](std::string_view name) {
        if (!scanner.Accept(name)) return false;
        scanner.Expect("(");
        return true;
    };
    const auto numberOr = [&](float fallback) { return scanner.AtNumber() ? scanner.Number() : fallback; };

    if (opens("matrix")) return {scanner.Point(), scanner.Point(), scanner.Point()};
    if (opens("skewX")) return {.yAxis = {std::tan(ToRadians(scanner.Number())), 1}};
    if (opens("skewY")) return {.xAxis = {1, std::tan(ToRadians(scanner.Number()))}};
    if (opens("translate")) return Affine::Moving({scanner.Number(), numberOr(0)});
    if (opens("scale")) {
        const float x = scanner.Number();
        return Affine::Scaling({x, numberOr(x)});
    }
    if (!opens("rotate")) scanner.Fail("a transform");
    const float degrees = scanner.Number();
    const Vec2 center = scanner.AtNumber() ? scanner.Point() : Vec2();
    // The right-hand factor acts first: the centre moves to the origin, the turn happens there,
    // and the result moves back.
    return Affine::Compose(center, degrees, {1, 1}) * Affine::Moving(-center);
}

class PathReader {
public:
    explicit PathReader(std::string_view text) : scanner(text) {}

    Path Read() {
        for (char command = 0; !scanner.AtEnd();) {
            const bool isFirst = command == 0;
            // A number where a command could stand repeats the last command. Z takes no numbers,
            // so repeating it would never advance the scanner; a letter is demanded instead.
            if (isFirst || !scanner.AtNumber() || command == 'Z' || command == 'z') command = scanner.Letter();
            if (isFirst && command != 'M' && command != 'm') throw SvgFault("a path must begin with M");
            Obey(command);
            // Further points after a move are lines.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        return std::move(path);
    }

private:
    void Obey(char command) {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Set once, before the pen moves: a small letter measures all points of its step from
        // where that step began, a capital from zero.
        origin = kind == command ? Vec2() : path.Pen();
        switch (kind) {
            case 'M': path.MoveTo(Point()); break;
            case 'L': path.LineTo(Point()); break;
            case 'H': path.LineTo({origin.x + scanner.Number(), path.Pen().y}); break;
            case 'V': path.LineTo({path.Pen().x, origin.y + scanner.Number()}); break;
            case 'C': Cubic(Point()); break;
            case 'S': Cubic(MirroredControlAfter("CS")); break;
            case 'Q': Quadratic(Point()); break;
            case 'T': Quadratic(MirroredControlAfter("QT")); break;
            case 'A': Arc(); break;
            case 'Z': path.Close(); break;
            default: throw SvgFault(std::string("there is no path command ") + command);
        }
        // Stored after the switch, so that S and T still see the command before them.
        lastKind = kind;
    }

    Vec2 Point() { return origin + scanner.Point(); }

    // Reflects the last control point through the pen: with the pen at (10, 0) and the control at
    // (8, 3), the result is (12, -3). After a command not in `kinds`, the pen itself serves as the
    // control.
    Vec2 MirroredControlAfter(std::string_view kinds) const {
        return kinds.find(lastKind) == kinds.npos ? path.Pen() : 2.f * path.Pen() - lastControl;
    }

    void Cubic(Vec2 firstControl) {
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated.
        lastControl = Point();
        path.CubicTo(firstControl, lastControl, Point());
    }

    void Quadratic(Vec2 control) {
        lastControl = control;
        path.QuadraticTo(control, Point());
    }

    // Radii, angle and flags are the same for `A` and `a`; only the end point is offset by
    // `origin`.
    void Arc() {
        const Path::Arc arc{scanner.Point(), scanner.Number(), scanner.Flag(), scanner.Flag()};
        path.ArcTo(arc, Point());
    }

    SvgScanner scanner;
    Path path;
    Vec2 origin;
    Vec2 lastControl;
    char lastKind = 'M';
};

}  // namespace

// "12" and "12px" both give 12, while "12em" throws at `ExpectEnd`.
float ReadLength(std::string_view text) {
    SvgScanner scanner(text);
    const float length = scanner.Number();
    scanner.Accept("px");
    scanner.ExpectEnd();
    return length;
}

float ReadShare(std::string_view text, float whole) {
    SvgScanner scanner(text);
    const float share = ScanShare(scanner, whole);
    scanner.ExpectEnd();
    return share;
}

Color ReadColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors) {
        // The digits then take the same way through `ParseColor` as a colour written in hex.
        if (text == name) text = digits;
    }
    if (const auto color = ParseColor(text)) return *color;
    SvgScanner scanner(text);
    if (!scanner.Accept("rgb(") && !scanner.Accept("rgba(")) scanner.Fail("a colour such as #f4e3c1");
    return ScanChannels(scanner);
}

Affine ReadTransform(std::string_view text) {
    Affine transform;
    for (SvgScanner scanner(text); !scanner.AtEnd(); scanner.Expect(")")) {
        // A new step goes on the right, so the last one written acts first: "translate(10)
        // scale(2)" takes (1, 0) to (2, 0) and then to (12, 0).
        transform = transform * ScanTransformStep(scanner);
    }
    return transform;
}

// An odd count of numbers throws, since `Point` needs both coordinates; empty text gives an empty
// list.
List<Vec2> ReadPoints(std::string_view text) {
    List<Vec2> points;
    for (SvgScanner scanner(text); !scanner.AtEnd();) points.push_back(scanner.Point());
    return points;
}

Path ReadPath(std::string_view text) {
    return PathReader(text).Read();
}

}  // namespace engine::SvgValues
