/*
 * Builds a rope mesh through a row of handles and goes idle while nothing changes. Each late frame
 * reads the handles into controlPositions, and if something is dirty, samples a spline through
 * them, blends colour and width per sample and passes it all to StrokeMeshUtils. Once the handles
 * are steady, the rope asks them and its own node to wake it and rests. Init must run before the
 * first CreateLine, which uses the drawer and the mesh.
 */
#include "visuals/ropes/animated_rope.h"

#include "engine/content/type.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "visuals/late_order.h"
#include "visuals/ropes/animated_rope_handle.h"

namespace Ruvek {

RUVEK_REGISTER(AnimatedRope);

void AnimatedRope::Describe(engine::Type<AnimatedRope>& type) {
    type.Field("onPreRender", &AnimatedRope::onPreRender)
        .Field("_handles", &AnimatedRope::_handles)
        .Field("tessellation", &AnimatedRope::tessellation)
        .Field("lineSmoothness", &AnimatedRope::lineSmoothness)
        .Field("head", &AnimatedRope::head)
        .Field("headSize", &AnimatedRope::headSize)
        .Field("headLength", &AnimatedRope::headLength)
        .Field("tail", &AnimatedRope::tail)
        .Field("tailSize", &AnimatedRope::tailSize)
        .Field("tailLength", &AnimatedRope::tailLength)
        .Field("strokeWidth", &AnimatedRope::strokeWidth)
        .Field("strokeScale", &AnimatedRope::strokeScale)
        .Field("gradient", &AnimatedRope::gradient)
        .Field("color", &AnimatedRope::color)
        .Field("uvScale", &AnimatedRope::uvScale)
        .Field("uvOffset", &AnimatedRope::uvOffset)
        .Field("uvScaleByLength", &AnimatedRope::uvScaleByLength)
        .Field("colliders", &AnimatedRope::colliders)
        .Field("colliderPrecision", &AnimatedRope::colliderPrecision)
        .Field("colliderSize", &AnimatedRope::colliderSize)
        .Field("closeLine", &AnimatedRope::closeLine)
        .Field("meshRenderer", &AnimatedRope::meshRenderer)
        .Field("polygonCollider", &AnimatedRope::polygonCollider)
        .Operation("SetDirty", &AnimatedRope::SetDirty)
        .Operation("CreateLine", &AnimatedRope::CreateLine)
        .Order(engine::Hook::LateFrame, LateOrder::kMeshes);
}

// Fills in just what is missing, so it can be called again. A collider is fetched only if
// colliders is already on; switching it on later takes another Init or an assigned collider.
void AnimatedRope::Init() {
    if (!mesh) mesh = engine::Mesh::Create();
    if (!meshRenderer) meshRenderer = GetNode().GetOrAdd<engine::MeshDrawer>();
    if (colliders && !polygonCollider) polygonCollider = GetNode().GetOrAdd<engine::PolygonCollider>();
    SetDirty();
}

void AnimatedRope::OnLateFrame() {
    CreateLine(false);
    _isDirty = false;
    if (MayRest()) RestUntilChanged();
}

bool AnimatedRope::MayRest() const {
    // A missing or disabled handle is read in every frame, and a rope without two handles keeps its drawer empty.
    const auto steady = [](const engine::Ref<AnimatedRopeHandle>& handle) {
        return handle && handle->IsLive() && !handle->isDirty();
    };
    return _handles.Count() >= 2 && std::ranges::all_of(_handles, steady);
}

void AnimatedRope::RestUntilChanged() {
    // The handles are asked for a wake-up before the hook rests, because a resting rope no longer
    // polls them.
    for (const auto& handle : _handles) handle->WakeOnChange(*this);
    // Once its placement has been read, the node tells of its next move.
    GetNode().PlacementVersion();
    Rest(engine::Hook::LateFrame);
}

void AnimatedRope::OnDestroy() {
    engine::Destroy(mesh);
}

void AnimatedRope::CreateLine(bool force) {
    if (_handles.Count() < 2) {
        meshRenderer->mesh = nullptr;
        return;
    }
    // ReadHandles must stay first, as it can raise _isDirty, which the second test reads. Force
    // overrides the dirty test but not a missing handle, which leaves the drawer's current mesh in
    // place.
    if (!ReadHandles() || !(_isDirty || force)) return;
    // Handles that all share one place give no length to draw, so the drawer is emptied.
    if (_ropeLength <= 0) {
        meshRenderer->mesh = nullptr;
        return;
    }
    Sample();
    GenerateMesh();
    meshRenderer->mesh = mesh;
}

// Refreshes the positions and the length even when the mesh is not rebuilt. Positions are
// converted to the rope's local space, the space its mesh is built in. A dirty handle can raise
// _isDirty but a steady one never lowers it.
bool AnimatedRope::ReadHandles() {
    controlPositions.clear();
    for (const auto& handle : _handles) {
        // The length still counts up to the gap.
        if (!handle) {
            _ropeLength = StrokeMeshUtils::Length(controlPositions);
            return false;
        }
        controlPositions.emplace_back(GetNode().PointToLocal(handle->GetNode().Position()));
        _isDirty |= handle->isDirty();
    }
    _ropeLength = StrokeMeshUtils::Length(controlPositions);
    return true;
}

// Spreads the handles evenly over the samples by index, not by distance along the rope. There must
// be at least two samples, since t divides by count - 1.
void AnimatedRope::Sample() {
    spline.Sample(controlPositions, lineSmoothness, _fullPositions);
    const int count = _fullPositions.Count();
    _strokeWidths.resize(count);
    _controlColors.resize(count);

    const int lastHandle = _handles.Count() - 1;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // With 3 handles and 11 samples, sample 7 has t 0.7 and along 1.4, so it mixes 60% of
        // handle 1 with 40% of handle 2. The last sample lands on handle 2 itself, where the min
        // below keeps the next index in range.
        const float along = t * static_cast<float>(lastHandle);
        const int before = static_cast<int>(along);
        const float blend = along - static_cast<float>(before);
        const AnimatedRopeHandle& from = *_handles[before];
        const AnimatedRopeHandle& to = *_handles[std::min(before + 1, lastHandle)];

        const engine::Color tint = ToColor(ToColor32(Lerp(from.color(), to.color(), blend)));
        _controlColors[i] = ToColor32(tint * gradient.At(t) * color);
        // Halved, so this is the reach to either side of the centre line. With a strokeScale of 1,
        // handle scales 1 and 3, blend 0.5 and a curve value of 1, it is 1.
        _strokeWidths[i] =
            strokeScale / 2 * engine::Lerp(from.strokeScale(), to.strokeScale(), blend) * strokeWidth.At(t);
    }
}

void AnimatedRope::GenerateMesh() {
    // The corrected value is written back to the field, so a tessellation below 1 does not
    // persist.
    tessellation = std::max(tessellation, 1);
    // With uvScaleByLength the texture repeats along the rope instead of stretching: a uvScale.y
    // of 0.5 on a rope of length 4 becomes 2. A null collider stands for colliders being off.
    const StrokeMeshOptions options{
        .tessellation = tessellation,
        .closeLine = closeLine,
        .head = head,
        .headSize = headSize,
        .headLength = headLength,
        .tail = tail,
        .tailSize = tailSize,
        .tailLength = tailLength,
        .lineUVScale = {uvScale.x, uvScale.y * (uvScaleByLength ? _ropeLength : 1)},
        .lineUVOffset = uvOffset,
        .colliders = colliders ? polygonCollider.Get() : nullptr,
        .colliderPrecision = colliderPrecision,
        .colliderSize = colliderSize,
        .onPreRender = &onPreRender,
    };
    StrokeMeshUtils::Line(_fullPositions, _strokeWidths, _controlColors, options, buffers, *mesh);
}

}  // namespace Ruvek
