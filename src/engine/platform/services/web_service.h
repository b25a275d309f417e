#pragma once

#include <string>
#include <string_view>

#include "engine/platform/services/reply.h"
#include "engine/platform/services/service.h"

namespace engine {

/// The way out to the web. A run without a window is offline and opens nothing, so that it repeats anywhere.
class WebService : public Service<WebService> {
public:
    /// Whether the device is on a network. Nothing is sent to find out.
    virtual bool IsReachable() const;

    /// Shows an http or https address in the player's browser, and says whether that worked.
    bool OpenPage(std::string_view url);

    /// The body of the page at an http or https address; any other address faults at once.
    Reply<std::string> Download(std::string_view url);

protected:
    virtual bool ShowInBrowser(const std::string& url);
    /// The desktop build has no web client, so there it faults at once.
    virtual Reply<std::string> Fetch(const std::string& url);
};

}  // namespace engine
