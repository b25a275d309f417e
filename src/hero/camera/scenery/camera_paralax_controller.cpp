#include "hero/camera/scenery/camera_paralax_controller.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_render_texture.h"

namespace Ruvek {

RUVEK_REGISTER(CameraParalaxController);

void CameraParalaxController::Describe(engine::Type<CameraParalaxController>& type) {
    type.Field("cameraController", &CameraParalaxController::cameraController)
        .Field("camera", &CameraParalaxController::camera)
        .Field("postrender", &CameraParalaxController::postrender);
}

void CameraParalaxController::OnBeforeCull(engine::Camera&) {
    // A camera that draws before the game camera must not get a texture which that one is about to replace.
    CameraRenderTexture& textures = *cameraController->cameraRenderTexture;
    textures.CreateRenderTextures(false);
    camera->target = textures.renderTexture();
}

void CameraParalaxController::OnAfterDraw(engine::Camera&) {
    camera->target = {};
    if (postrender) cameraController->DoPostprocess();
}

}  // namespace Ruvek
