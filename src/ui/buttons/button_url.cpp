/*
 * Opens a web page through the engine's web service, at the address in the URL field or at one
 * passed in. The stored-address overload forwards to the static one, so both go through the same
 * checks.
 */
#include "ui/buttons/button_url.h"

#include "engine/content/type.h"
#include "engine/platform/services/web_service.h"
#include "ui/device/device_platform.h"

namespace Ruvek {

RUVEK_REGISTER(ButtonURL);

void ButtonURL::Describe(engine::Type<ButtonURL>& type) {
    type.Field("URL", &ButtonURL::URL)
        .Operation("OpenURL", engine::Overload<>(&ButtonURL::OpenURL))
        .Operation("OpenURL", engine::Overload<const std::string&>(&ButtonURL::OpenURL));
}

void ButtonURL::OpenURL(const std::string& url) {
    if (!url.empty() && Capabilities::webBrowserSupported()) engine::WebService::Current().OpenPage(url);
}

}  // namespace Ruvek
