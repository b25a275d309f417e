#pragma once

#include <functional>

#include "engine/platform/services/backend_service.h"
#include "engine/scene/routine.h"

namespace Ruvek {

/// A player's record in the cloud, which only they may read and write. Whoever runs one of its routines keeps it alive.
class ParseUserData {
public:
    using User = engine::BackendService::User;
    using Record = engine::BackendService::Record;
    using File = std::shared_ptr<engine::BackendFile>;
    using FetchDelegate = std::function<void(bool success, const Record&)>;
    using SendDelegate = std::function<void(bool success)>;

    static constexpr const char* className = "ParseUserData";
    static constexpr const char* saveFileVarName = "saveFile";
    static constexpr const char* userVarName = "user";

    explicit ParseUserData(const User& owner);

    User user() const { return parseObject->Find<engine::BackendUser>(userVarName); }
    void SetUser(const User& owner) { parseObject->values[userVarName] = owner; }
    /// Null before the first upload.
    File saveFile() const { return parseObject->Find<engine::BackendFile>(saveFileVarName); }
    void SetSaveFile(const File& file) { parseObject->values[saveFileVarName] = file; }

    /// Takes over the backend's record of the user who is logged in, and answers once. If the backend says that it has
    /// none, that is a success too, and this one is sent there afterwards.
    engine::Routine Fetch(FetchDelegate OnComplete);
    engine::Routine Commit(SendDelegate OnComplete);

    Record parseObject;

private:
    engine::Routine CreateOnBackend();
};

}  // namespace Ruvek
