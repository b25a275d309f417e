/*
 * Draws a node and the drawers below it into a new texture through a temporary camera.
 * CaptureScreen switches the node on and moves everything to a reserved layer, Photograph draws
 * only that layer, and then the layers and the active state are put back.
 */
#include "visuals/surfaces/render_texture_utils.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/drawer.h"
#include "engine/render/drawing.h"
#include "engine/render/render_texture.h"

namespace Ruvek::RenderTextureUtils {
namespace {

using engine::Node;
using engine::Ref;
using engine::RenderTexture;
using engine::Vec2;

Ref<RenderTexture> Photograph(Vec2 size, engine::Vec3 from, engine::Quat facing, int height) {
    const Ref<Node> node = Node::Create("Render Camera");
    node->SetPosition(from);
    node->SetRotation(facing);

    engine::Camera& camera = *node->Add<engine::Camera>();
    // Kept disabled, as the single draw is requested explicitly below.
    camera.SetEnabled(false);
    camera.layers = engine::LayerMask::Of(EMPTY_LAYER);
    camera.background = {0.5f, 0.5f, 0.5f, 0};
    // The camera takes half the height. A size of 4 by 2 at 100 pixels gives size 1, aspect 2 and
    // a picture of 200 by 100.
    camera.size = size.y / 2;
    camera.fixedAspect = size.x / size.y;
    const auto picture =
        RenderTexture::Create(engine::RoundToInt(camera.fixedAspect * static_cast<float>(height)), height);
    camera.target = picture;
    engine::Drawing::DrawCamera(camera);
    engine::DestroyNow(node);
    return picture;
}

}  // namespace

Ref<RenderTexture> CaptureScreen(Vec2 size, Node& root, float distance, int ppm) {
    return CaptureScreen(size, {}, root, distance, ppm);
}

Ref<RenderTexture> CaptureScreen(Vec2 size, Vec2 offset, Node& root, float distance, int ppm) {
    const bool wasSwitchedOn = root.IsSwitchedOn();
    root.SetActive(true);

    engine::List<std::pair<Ref<Node>, int>> layers{{root, root.Layer()}};
    for (const auto& drawer : root.FindAllBelow<engine::Drawer>()) {
        layers.emplace_back(drawer->GetNode(), drawer->GetNode().Layer());
    }
    // Starts only after every layer is recorded, so a node listed twice still gets its original
    // layer back.
    for (const auto& [node, layer] : layers) node->SetLayer(EMPTY_LAYER);

    const engine::Vec3 from = root.Position() + engine::ToVec3(offset) - root.Forward() * distance;
    const auto picture = Photograph(size, from, root.Rotation(), ppm);

    for (const auto& [node, layer] : layers) node->SetLayer(layer);
    root.SetActive(wasSwitchedOn);
    return picture;
}

}  // namespace Ruvek::RenderTextureUtils
