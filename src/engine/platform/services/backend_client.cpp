/*
 * Passes the two described fields to whichever `BackendService` is current on waking, so a port
 * has to install its own before then; the node outlives its scene.
 */
#include "engine/platform/services/backend_client.h"

#include "engine/content/type.h"
#include "engine/platform/services/backend_service.h"

namespace engine {

RUVEK_REGISTER(BackendClient);

void BackendClient::Describe(Type<BackendClient>& type) {
    type.Field("applicationId", &BackendClient::applicationId).Field("clientKey", &BackendClient::clientKey);
}

void BackendClient::OnWake() {
    GetNode().KeepAcrossScenes();
    BackendService::Current().Start(applicationId, clientKey);
}

}  // namespace engine
