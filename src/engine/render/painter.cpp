/*
 * Collects triangles and lines into batches and draws them with OpenGL ES. `Draw` queues vertices
 * already placed and tinted, `Continue` decides whether they fit the open batch, and `Flush`
 * applies the material and sends the batch off. The queue belongs to the current target, clip,
 * matrix and masks, so each method that changes one of these flushes first. Masks are counted in
 * the stencil buffer, on a layer of their own when the target has no stencil. `StartFrame` uses
 * the last frame's measurements to choose which opaque runs are drawn without blending.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_surface.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A limit for joining draws, not for one draw: a larger shape still goes out whole, in a batch of
// its own.
constexpr std::size_t kBatchVertices = 1 << 14;

// A software rasteriser fills unblended pixels for less, and may drop what lay under a tile that an unblended triangle
// covers whole, so the large opaque insides of shapes are worth a batch of their own. Each costs up to two more draw
// calls a frame, hence the limit. Which runs get one is chosen from the frame before, as the runs that drop most.
constexpr float kSolidRunPixels = 128 * 128;

Color32 Multiplied(Color32 a, Color32 b) {
    // Adding 127 rounds to the nearest, so 255 times 128 gives 128 and full white leaves a colour
    // unchanged.
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Lets a geometry have fewer colours or coordinates than vertices.
template <class T>
T EntryOrDefault(std::span<const T> list, std::size_t index) {
    return index < list.size() ? list[index] : T();
}

/// Several times faster on a mesh's indices than `std::minmax`, whose branches they defeat.
std::pair<int, int> Extremes(std::span<const int> indices) {
    // Needs at least one index; both callers return early on none.
    std::pair extremes(indices[0], indices[0]);
    for (const int index : indices) extremes = {std::min(extremes.first, index), std::max(extremes.second, index)};
    return extremes;
}

void ApplyBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum source = blend == Blend::Multiply ? GL_DST_COLOR : GL_SRC_ALPHA;
    const GLenum destination = blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha has factors of its own, so that the target's alpha gathers coverage: 0.5 drawn over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Binds each texture to the unit of its property's index, and returns a bit for each.
unsigned BindTextures(const Brush& brush) {
    const List<ShaderProperty>& properties = brush.material->GetShader().Code().Properties();
    std::array<GlTexture*, ShaderCode::kMaxProperties> found{};
    for (int i = 0; i < properties.Count(); ++i) {
        if (properties[i].kind != ShaderProperty::Kind::Texture) continue;
        // The brush's texture stands in for the main texture alone; other properties keep the
        // material's.
        const bool replaced = brush.texture && properties[i].name == kTextureProperty;
        Texture* texture = replaced ? brush.texture : brush.material->GetTexture(properties[i].name).Get();
        if (texture) found[i] = texture->OnDevice();
    }

    // Only now, since an upload disturbs the bindings.
    unsigned bound = 0;
    for (int i = 0; i < properties.Count(); ++i) {
        if (!found[i]) continue;
        found[i]->Bind(i, brush.material->tiled);
        // Textures for properties 0 and 2 give binary 101, which is 5. `ApplyMaterial` compiles
        // the shader for this set.
        bound |= 1u << i;
    }
    return bound;
}

}  // namespace

void Painter::Draw(const Geometry& geometry, const Mat4& placement, const Brush& brush) {
    Draw(geometry, geometry.triangles, placement, brush);
}

void Painter::Draw(const Geometry& geometry, std::span<const int> indices, const Mat4& placement, const Brush& brush) {
    if (indices.empty()) return;
    // Testing the lowest and highest index covers all those between.
    const auto [first, last] = Extremes(indices);
    if (first < 0 || last >= geometry.vertices.Count() || indices.size() % 3 != 0) {
        throw std::out_of_range("each triangle needs three indices into the vertices");
    }
    if (!PaintsSolid(brush)) return AddTriangles(geometry, indices, placement, brush, false);

    // Runs of opaque triangles, in the order given, between the blended ones.
    const std::span<const Color32> colors = geometry.colors;
    // With alpha 255 at all three corners, blending between them cannot give less inside.
    const auto isOpaque = [&](std::size_t corner) {
        return EntryOrDefault(colors, indices[corner]).a == 255 &&
               EntryOrDefault(colors, indices[corner + 1]).a == 255 &&
               EntryOrDefault(colors, indices[corner + 2]).a == 255;
    };
    const Mat4 toTarget = toClip * placement;
    // Where the triangles not yet queued begin. With a chosen run at indices 9 to 20 of 30,
    // indices 0 to 8 go out blended, then the run solid, and 21 to 29 blended at the end.
    std::size_t blendedFrom = 0;
    for (std::size_t corner = 0; corner < indices.size();) {
        if (!isOpaque(corner)) {
            corner += 3;
            continue;
        }
        const std::size_t runStart = corner;
        float area = 0;
        for (; corner < indices.size() && isOpaque(corner); corner += 3) {
            area += PixelArea(geometry, indices.subspan(corner).first<3>(), toTarget);
        }
        // Small runs count here as well, since they too cover what later runs may hide.
        const float before = std::exchange(opaqueArea, opaqueArea + area);
        // Leaves before a number is given, so small runs do not shift the numbering that links
        // this frame to the last.
        if (area < kSolidRunPixels) continue;
        // A run is known by its place among the large runs of the frame. Its worth grows with what
        // lies beneath: 20000 pixels on a target of a million, with 500000 drawn before, are worth
        // 20000 * 1.5 = 30000.
        const int run = runsWeighed;
        // A run drops more the more was drawn before it.
        if (run < kRunsWeighed) runWorths[runsWeighed++] = area * (1 + before / (targetSize.x * targetSize.y));
        // `chosenRuns` is in rising order, so one position moving forward is enough to find the
        // matches.
        if (nextChosenRun == chosenCount || chosenRuns[nextChosenRun] != run) continue;
        ++nextChosenRun;
        // What came before the run has to be queued first, or the painting order would change.
        AddTriangles(geometry, indices.subspan(blendedFrom, runStart - blendedFrom), placement, brush, false);
        AddTriangles(geometry, indices.subspan(runStart, corner - runStart), placement, brush, true);
        blendedFrom = corner;
    }
    AddTriangles(geometry, indices.subspan(blendedFrom), placement, brush, false);
}

void Painter::AddTriangles(const Geometry& geometry, std::span<const int> indices, const Mat4& placement,
                           const Brush& brush, bool solid) {
    if (indices.empty()) return;
    const auto [first, last] = Extremes(indices);
    // Room is needed for the whole span from the lowest to the highest index, as `AddVertices`
    // copies the unused vertices between them too.
    Continue(Primitive::Triangles, brush, last - first + 1, solid);
    // Worked out after `Continue`, which may flush and set `verticesUsed` back to 0. With 100
    // vertices queued and a lowest index of 10, the shift is 90 and index 10 becomes 100. A
    // negative shift also works, because unsigned addition wraps around.
    const int shift = static_cast<int>(verticesUsed) - first;
    AddVertices(geometry, first, last + 1, placement, brush.tint);
    const auto added = indexQueue.insert(indexQueue.end(), indices.begin(), indices.end());
    std::for_each(added, indexQueue.end(), [shift](std::uint32_t& index) { index += shift; });
}

void Painter::Draw(Primitive kind, std::span<const Vec3> points, const Brush& brush) {
    const std::size_t corners = kind == Primitive::Lines ? 2 : 3;
    Continue(kind, brush, static_cast<int>(points.size()));
    // Points left over from an incomplete line or triangle are dropped: 5 points make 2 lines.
    for (const Vec3& point : points.first(points.size() / corners * corners)) {
        // Pushed before `MakeRoom`, which moves `verticesUsed` past the new vertex.
        indexQueue.push_back(verticesUsed);
        MakeRoom(1)[0] = {point, ToColor32(brush.tint)};
    }
}

float Painter::PixelsPerUnit(const Mat4& placement) const {
    // A column of `placement` is one unit along that axis. Clip space spans two units, hence half
    // the target's size.
    const auto pixelsAlong = [&](int axis) { return Length(Vec2(toClip * placement[axis]) * targetSize / 2.f); };
    const float distance = std::abs((toClip * placement[3]).w);
    // Dividing by the origin's w accounts for perspective. The lower limit avoids a division by
    // zero at the eye.
    return std::max(pixelsAlong(0), pixelsAlong(1)) / std::max(distance, kTinyLength);
}

void Painter::SetClip(const std::optional<ClipRect>& newClip) {
    if (clip == newClip) return;
    // Queued triangles still belong to the old clip.
    Flush();
    clip = newClip;
    ApplyClip();
}

void Painter::PushMask(const Geometry& geometry, const Mat4& placement, const Brush& brush) {
    Flush();
    if (maskDepth == 0) {
        // A null target is the window, and it gets a layer like any surface without a stencil.
        if (!target || !target->HasStencil()) OpenLayer();
        // Measured for the outermost mask alone: inner ones mark just pixels that it has already
        // marked.
        const Rect covered = CoveredPixels(geometry, placement);
        maskedArea = maskedArea ? maskedArea->Including(covered) : covered;
    }
    // The stencil counts how many masks a pixel lies inside.
    BeginStencilWork(GL_EQUAL, GL_INCR);
    Draw(geometry, placement, brush);
    Flush();
    // Raised before `EndStencilWork`, which makes later drawing test for the new depth.
    ++maskDepth;
    EndStencilWork();
}

void Painter::PopMask() {
    Flush();
    // A pop without a push leaves the depth at 0.
    maskDepth = std::max(maskDepth - 1, 0);
    if (maskDepth > 0) {
        // One triangle that reaches beyond clip space on two sides and so covers all of it. Its
        // corners are in clip space already, hence the identity matrix below.
        const std::array<Vec3, 3> wholeTarget{{{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}}};
        const Mat4 keptToClip = std::exchange(toClip, Mat4(1));
        // The marks have to be lowered outside the present clip as well. `clip` is emptied along
        // with the scissor so that no fade is applied either.
        glDisable(GL_SCISSOR_TEST);
        const std::optional<ClipRect> keptClip = std::exchange(clip, std::nullopt);
        // Passes where the depth is less than the count. Going from 2 masks to 1, pixels at 2 are
        // set to 1 and the others stay.
        BeginStencilWork(GL_LESS, GL_REPLACE);
        Draw(Primitive::Triangles, wholeTarget, {});
        // Has to come before the matrix is put back, since `ApplyMaterial` reads `toClip` at the
        // flush.
        Flush();
        toClip = keptToClip;
        SetClip(keptClip);
    }
    EndStencilWork();
    if (maskDepth == 0) ClearMaskedArea();
}

void Painter::StartFrame() {
    drawCalls = 0;
    std::array<int, kRunsWeighed> runs{};
    if (runsWeighed == 0) {
        // With no frame before, the first runs.
        std::iota(chosenRuns.begin(), chosenRuns.end(), 0);
        chosenCount = kMostSolidRuns;
    } else {
        const auto weighed = runs.begin() + runsWeighed;
        std::iota(runs.begin(), weighed, 0);
        chosenCount = std::min(runsWeighed, kMostSolidRuns);
        const auto chosen = runs.begin() + chosenCount;
        // Takes the runs of the greatest worth, then sorts them by number for `Draw` to walk
        // through. With worths 5, 7 and 9 and room for two, runs 2 and 1 are picked and stored as
        // 1, 2.
        std::partial_sort(runs.begin(), chosen, weighed, [&](int a, int b) { return runWorths[a] > runWorths[b]; });
        std::sort(runs.begin(), chosen);
        std::copy(runs.begin(), chosen, chosenRuns.begin());
    }
    runsWeighed = 0;
    nextChosenRun = 0;
    opaqueArea = 0;
}

void Painter::Begin(GlSurface* newTarget, const Mat4& newToClip) {
    Flush();
    // Masks that were left open must not leave their marks for the next painting here.
    ClearMaskedArea();
    // Beginning again on the surface that the layer stands for goes on in the layer. `has_value`
    // is needed because a null pointer is a valid entry here: the window.
    if (layerUnder.has_value() && newTarget == *layerUnder) {
        newTarget = &*layer;
    } else {
        CloseLayer();
    }
    target = newTarget;
    GlSurface::DrawInto(target);
    targetSize = target ? Vec2(target->Width(), target->Height()) : Window::Size();
    glViewport(0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
    glDisable(GL_DITHER);
    toClip = newToClip;
    SetClip(std::nullopt);
    // Reset before `EndStencilWork`, which then turns the stencil test off.
    maskDepth = 0;
    EndStencilWork();
}

void Painter::Clear(Color color) {
    // Otherwise shapes queued earlier would appear on top of the cleared colour. The clear itself
    // keeps to the scissor, if a clip is set.
    Flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Flush() {
    if (indexQueue.empty()) return;
    // If the shader or material throws, the queue is still emptied below, so a failing batch is
    // not tried again.
    Guarded(batchBrush.material, [this] {
        ApplyMaterial();
        stream.Draw(primitive, std::span(vertices).first(verticesUsed), indexQueue);
        ++drawCalls;
    });
    verticesUsed = 0;
    indexQueue.clear();
}

void Painter::Continue(Primitive kind, const Brush& brush, int vertexCount, bool solid) {
    // Resolved before comparing, so a brush without a material joins a batch that names the
    // default one.
    Material* material = brush.material ? brush.material : &Material::Default();
    // The tint is not compared, because it is already multiplied into the vertices.
    const bool matches = kind == primitive && material == batchBrush.material && brush.texture == batchBrush.texture &&
                         brush.pass == batchBrush.pass && solid == batchIsSolid;
    if (matches && verticesUsed + vertexCount <= kBatchVertices) return;
    Flush();
    primitive = kind;
    batchBrush = brush;
    batchBrush.material = material;
    batchIsSolid = solid;
}

bool Painter::PaintsSolid(const Brush& brush) const {
    // Masks and fading clips are rare and small, and not worth the care.
    if (maskDepth > 0 || shapingMask || (clip && clip->fade != Vec4(0)) || brush.texture || brush.tint.a < 1) {
        return false;
    }
    Material& material = brush.material ? *brush.material : Material::Default();
    const ShaderCode& code = material.GetShader().Code();
    // The shader has to blend by alpha and also promise solid pixels where its input is opaque;
    // otherwise turning blending off would change the picture.
    if (code.Blending() != Blend::Alpha || !code.SolidWhereOpaque()) return false;
    for (const ShaderProperty& property : code.Properties()) {
        // A texture may bring in transparency that the vertex colours do not show.
        if (property.kind == ShaderProperty::Kind::Texture && material.GetTexture(property.name)) return false;
    }
    return code.IndexOf(kColorProperty) < 0 || material.GetVector(kColorProperty).w >= 1;
}

float Painter::PixelArea(const Geometry& geometry, std::span<const int, 3> corners, const Mat4& toTarget) const {
    std::array<Vec2, 3> place;
    for (int i = 0; i < 3; ++i) {
        const Vec4 clipped = toTarget * Vec4(geometry.vertices[corners[i]], 1);
        // Written this way round so that a w that is not a number is refused too.
        if (!(clipped.w > 0)) return 0;
        // Held to the target, so that what lies beyond it counts for little.
        place[i] = glm::clamp(Vec2(clipped) / clipped.w, -1.f, 1.f);
    }
    // Clip space spans two units each way.
    return std::abs(Cross(place[1] - place[0], place[2] - place[0])) * targetSize.x * targetSize.y / 8;
}

void Painter::AddVertices(const Geometry& geometry, int first, int end, const Mat4& placement, Color tint) {
    const std::span<const Vec3> positions = geometry.vertices;
    const Color32 tint32 = ToColor32(tint);
    // The default colour counts as no tint and saves the multiplication.
    const bool tinted = tint32 != Color32();
    const std::span<const Color32> colors = geometry.colors;
    const std::span<const Vec2> uv = geometry.uv;
    const std::span<const Vec2> uv2 = geometry.uv2;
    // Drops the bottom row, so a placement may move, turn and scale but not project.
    const glm::mat4x3 affine(placement);
    const std::span<GlVertex> added = MakeRoom(end - first);
    for (int i = first; i < end; ++i) {
        const Color32 color = EntryOrDefault(colors, i);
        added[i - first] = {affine * Vec4(positions[i], 1), tinted ? Multiplied(color, tint32) : color,
                            EntryOrDefault(uv, i), EntryOrDefault(uv2, i)};
    }
}

std::span<GlVertex> Painter::MakeRoom(std::size_t count) {
    // The buffer grows and is not shrunk by `Flush`, so later frames reuse it. Growing may move
    // it, so a returned span holds until the next call.
    if (vertices.size() < verticesUsed + count) vertices.resize(verticesUsed + count);
    return std::span(vertices).subspan(std::exchange(verticesUsed, verticesUsed + count), count);
}

void Painter::ApplyMaterial() {
    Material& material = *batchBrush.material;
    Shader& shader = material.GetShader();
    const bool fades = clip && clip->fade != Vec4(0);
    // The compiled program depends on the pass, the textures that are really bound, whether the
    // clip fades and whether a mask is being shaped.
    const Shader::Compiled& compiled = shader.Compile({batchBrush.pass, BindTextures(batchBrush), fades, shapingMask});
    compiled.program->Use();
    // A solid batch turns blending off, whatever the shader asks for.
    ApplyBlend(batchIsSolid ? Blend::Opaque : shader.Code().Blending());

    glUniformMatrix4fv(compiled.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    if (fades) {
        glUniform4fv(compiled.clipEdges, 1, glm::value_ptr(Vec4(clip->area.Min(), clip->area.Max())));
        glUniform4fv(compiled.clipFade, 1, glm::value_ptr(clip->fade));
    }
    const List<ShaderProperty>& properties = shader.Code().Properties();
    for (int i = 0; i < properties.Count(); ++i) {
        // For a texture property, this is its scale and offset.
        const Vec4 value = material.GetVector(properties[i].name);
        if (properties[i].kind == ShaderProperty::Kind::Number) {
            glUniform1f(compiled.values[i], value.x);
        } else {
            glUniform4fv(compiled.values[i], 1, glm::value_ptr(value));
        }
    }
}

void Painter::ApplyClip() const {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min(glm::round(clip->area.Min()));
    // Both edges are rounded before subtracting, so clips that share an edge meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, a size of 11. OpenGL refuses negative sizes, hence the limit
    // at 0.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->area.Max())) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

void Painter::BeginStencilWork(unsigned comparison, unsigned change) {
    shapingMask = true;
    // Shaping a mask changes the stencil and no colours. `EndStencilWork` turns colours on again,
    // and the mask has to be flushed before that.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(comparison, maskDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, change);
}

Rect Painter::CoveredPixels(const Geometry& geometry, const Mat4& placement) const {
    const Rect target{0, 0, targetSize.x, targetSize.y};
    // The scissor keeps marks inside the clip, so nothing beyond it needs clearing.
    const Rect reach = clip ? clip->area.Intersection(target) : target;
    const Mat4 toTarget = toClip * placement;
    std::optional<Rect> covered;
    for (const Vec3& vertex : geometry.vertices) {
        const Vec4 place = toTarget * Vec4(vertex, 1);
        // Behind the eye, a point has no place on the target to bound.
        if (!(place.w > 0)) return reach;
        // From -1..1 to pixels: 0 on a target 800 wide gives 400.
        const Vec2 pixel = (Vec2(place) / place.w + 1.f) / 2.f * targetSize;
        covered = covered ? covered->Including(pixel) : Rect{pixel.x, pixel.y, 0, 0};
    }
    // A pixel on the edge may count as inside.
    return covered ? covered->Grown(1).Intersection(reach) : Rect{};
}

void Painter::ClearMaskedArea() {
    if (!maskedArea) return;
    // Rounded outwards, so that partly covered pixels are cleared too: 2.3 to 5.1 becomes 2 to 6.
    const glm::ivec2 min(glm::floor(maskedArea->Min()));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(maskedArea->Max())) - min, 0);
    maskedArea.reset();
    if (size.x == 0 || size.y == 0) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Puts back the scissor of the present clip, which the clear replaced.
    ApplyClip();
}

void Painter::Settle() {
    // The order matters: the queue is drawn while its masks still hold, then the marks are wiped
    // while the layer is bound, and then the layer is copied back.
    Flush();
    ClearMaskedArea();
    CloseLayer();
    maskDepth = 0;
    EndStencilWork();
}

void Painter::OpenLayer() {
    const glm::ivec2 size(targetSize);
    // The layer is kept between uses and made anew when the target's size differs.
    if (!layer || layer->Width() != size.x || layer->Height() != size.y) layer.emplace(size.x, size.y, 1);
    // Blending inside the masks needs what lies beneath them.
    GlSurface::Copy(target, &*layer, size.x, size.y);
    // `layerUnder` remembers the real target, so that `CloseLayer` can copy the result back.
    layerUnder = std::exchange(target, &*layer);
    GlSurface::DrawInto(target);
}

void Painter::CloseLayer() {
    if (!layerUnder) return;
    // What is queued was meant for the layer and has to be in it before the copy.
    Flush();
    target = *std::exchange(layerUnder, std::nullopt);
    GlSurface::Copy(&*layer, target, layer->Width(), layer->Height());
    GlSurface::DrawInto(target);
}

void Painter::EndStencilWork() {
    shapingMask = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (maskDepth == 0) return glDisable(GL_STENCIL_TEST);
    // Drawing passes where the count equals the depth, that is, inside all open masks, and it
    // leaves the marks as they are.
    glStencilFunc(GL_EQUAL, maskDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
