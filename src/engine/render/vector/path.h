#pragma once

#include "engine/render/vector/polyline.h"

namespace engine {

/// Figures of lines and curves, drawn as with a pen.
class Path {
public:
    /// Part of an ellipse. Of the four that join two points, the flags choose one.
    struct Arc {
        Vec2 radii;
        float degrees = 0;  ///< How far the ellipse's axes are turned.
        bool large = false;
        bool positive = true;  ///< It runs the way angles grow.
    };

    /// Begins a new figure.
    void MoveTo(Vec2 point);
    void LineTo(Vec2 end);
    void QuadraticTo(Vec2 control, Vec2 end);
    void CubicTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

    /// Radii that are too small to span the distance grow until they do.
    void ArcTo(Arc arc, Vec2 end);

    /// Joins the figure's ends. Artwork on begins a new figure at the same start.
    void Close();

    /// Adds a figure of straight lines.
    void Add(const Polyline& line);

    Vec2 Pen() const { return pen; }

    /// One line for each figure, straying at most about `tolerance` from its curves.
    List<Polyline> Flatten(float tolerance) const;

    /// The upright rectangle around the curves themselves, not their control points.
    Rect Bounds() const;

private:
    struct Figure {
        List<Vec2> points;  ///< The start, then two controls and an end for each cubic curve.
        bool closed = false;
    };

    List<Figure> figures;
    Vec2 pen;
};

}  // namespace engine
