#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/geometry.h"
#include "engine/render/gl/gl_stream.h"
#include "engine/render/gl/gl_surface.h"

namespace engine {

class Material;
class Texture;

/// How triangles look. It is for passing, not for keeping.
struct Brush {
    /// Null for `Material::Default`.
    Material* material = nullptr;
    /// Takes the place of the material's main texture.
    Texture* texture = nullptr;
    /// Multiplies the vertex colours, and so does not end a batch.
    Color tint;
    int pass = 0;
};

/// A rectangle of the target, in pixels, outside which nothing is drawn.
struct ClipRect {
    Rect area;
    /// Over how many pixels inside its left, bottom, right and top edge the picture fades out.
    Vec4 fade;

    bool operator==(const ClipRect&) const = default;
};

/// Draws triangles in the order given. Consecutive ones with the same material, texture and clip are one draw call.
/// A drawer gets one that takes world positions, an overlay one that takes screen positions.
class Painter {
public:
    /// `placement` takes the vertices to the painter's space. Throws for an index outside the vertices.
    void Draw(const Geometry& geometry, const Mat4& placement, const Brush& brush);
    /// Draws only the triangles of `indices`.
    void Draw(const Geometry& geometry, std::span<const int> indices, const Mat4& placement, const Brush& brush);
    /// Each two points are a line, or each three a triangle.
    void Draw(Primitive kind, std::span<const Vec3> points, const Brush& brush);

    /// How many pixels one unit of `placement` covers at its origin, along the longer of its x and y axes.
    float PixelsPerUnit(const Mat4& placement) const;
    /// The space that shows, as `placement` measures it; for a large drawer to leave out its hidden parts.
    Frustum ShownPart(const Mat4& placement) const { return Frustum(toClip * placement); }

    void SetClip(const std::optional<ClipRect>& newClip);

    /// Until the matching `PopMask`, draws only where this shape, itself unseen, is at least half opaque. Masks nest.
    /// Outside them the stencil is kept clear, so that a mask costs what its shape covers, not the whole target. A
    /// target without a stencil is copied, at its first mask, to a layer that has one, and painting goes on there
    /// until `Settle`.
    void PushMask(const Geometry& geometry, const Mat4& placement, const Brush& brush);
    void PopMask();

    // For the drawing module.

    /// Counts the draw calls afresh, and chooses which large opaque runs get batches of their own.
    void StartFrame();
    /// Starts afresh, without clip or mask. A null `target` is the window.
    void Begin(GlSurface* newTarget, const Mat4& newToClip);
    void Clear(Color color);
    /// Sends what has gathered.
    void Flush();
    /// Ends the masks left open, and puts the picture of a layer back on its target, for whatever reads or shows it.
    void Settle();

    int drawCalls = 0;

private:
    /// Ends the batch unless it can take `vertexCount` more vertices with this brush, blended or not as `solid` says.
    void Continue(Primitive kind, const Brush& brush, int vertexCount, bool solid = false);
    void AddTriangles(const Geometry& geometry, std::span<const int> indices, const Mat4& placement, const Brush& brush,
                      bool solid);
    /// Whether the brush gives a pixel the colour of an opaque vertex as it is, so that blending would change nothing.
    bool PaintsSolid(const Brush& brush) const;
    /// Roughly the pixels that a triangle covers on the target; none if it reaches behind the eye.
    float PixelArea(const Geometry& geometry, std::span<const int, 3> corners, const Mat4& toTarget) const;
    void AddVertices(const Geometry& geometry, int first, int end, const Mat4& placement, Color tint);
    std::span<GlVertex> MakeRoom(std::size_t count);
    void ApplyMaterial();
    void ApplyClip() const;
    /// Draws change the stencil where it compares so with `maskDepth`, and leave the colours alone.
    void BeginStencilWork(unsigned comparison, unsigned change);
    void EndStencilWork();
    /// The pixels of the target that `placement` puts the geometry on, within the clip.
    Rect CoveredPixels(const Geometry& geometry, const Mat4& placement) const;
    /// Clears what the outermost masks left in the stencil.
    void ClearMaskedArea();
    /// Goes on in the layer, with what the target holds.
    void OpenLayer();
    /// Puts what was drawn in the layer back on the target under it.
    void CloseLayer();

    GlStream stream;
    /// It only grows, since clearing and filling it again would write each vertex twice.
    std::vector<GlVertex> vertices;
    std::size_t verticesUsed = 0;
    std::vector<std::uint32_t> indexQueue;
    Primitive primitive = Primitive::Triangles;
    Brush batchBrush;
    /// Drawn without blending.
    bool batchIsSolid = false;
    /// Large opaque runs with batches of their own, at most, and the runs of a frame weighed for it.
    static constexpr int kMostSolidRuns = 8;
    static constexpr int kRunsWeighed = 64;
    /// What the large opaque runs of this frame, in order, would be worth with a batch of their own.
    std::array<float, kRunsWeighed> runWorths{};
    int runsWeighed = 0;
    /// The runs that get one in this frame, in order, from what they were worth in the frame before.
    std::array<int, kMostSolidRuns> chosenRuns{};
    int chosenCount = 0;
    int nextChosenRun = 0;
    /// The pixels of opaque triangles painted so far in this frame.
    float opaqueArea = 0;
    Mat4 toClip;
    Vec2 targetSize;
    std::optional<ClipRect> clip;
    int maskDepth = 0;
    bool shapingMask = false;
    /// Null for the window.
    GlSurface* target = nullptr;
    /// Where the masks since the stencil was last clear may have left marks.
    std::optional<Rect> maskedArea;
    /// The size of the target, kept for masks on a target without a stencil.
    std::optional<GlSurface> layer;
    /// While painting goes on in the layer, the target under it.
    std::optional<GlSurface*> layerUnder;
};

}  // namespace engine
