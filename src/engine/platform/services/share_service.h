#pragma once

#include <string>

#include "engine/platform/services/service.h"

namespace engine {

/// Hands a message to an app of the player's choice: a send intent on Android. A desktop has no such chooser.
class ShareService : public Service<ShareService> {
public:
    struct Message {
        std::string title;
        std::string text;
        std::string subject;
        std::string mimeType;

        bool operator==(const Message&) const = default;
    };

    virtual bool IsAvailable() const { return false; }

    /// Says whether the chooser opened.
    virtual bool Send(const Message& /*message*/) { return false; }
};

}  // namespace engine
