#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/services/reply.h"
#include "engine/platform/services/service.h"
#include "engine/platform/services/social_service.h"

namespace engine {

/// Who may read and write something on the backend. By default, nobody.
struct BackendAccess {
    /// The id of the one user who may do both, if any.
    std::string owner;
    bool publicRead = false;
    bool publicWrite = false;

    bool operator==(const BackendAccess&) const = default;
};

struct BackendUser {
    std::string id;
    std::string name;
    std::string email;
    BackendAccess access;
};

struct BackendFile {
    std::string name;
    std::string bytes;
    /// Empty until the file is saved.
    std::string url;
};

struct BackendObject {
    using Value = std::variant<std::shared_ptr<BackendUser>, std::shared_ptr<BackendFile>>;

    /// The user or file under `key`; null if there is none of that kind.
    template <class T>
    std::shared_ptr<T> Find(std::string_view key) const {
        const auto found = values.find(key);
        const auto* value = found == values.end() ? nullptr : std::get_if<std::shared_ptr<T>>(&found->second);
        return value ? *value : nullptr;
    }

    std::string className;
    /// Empty until the object is saved.
    std::string id;
    BackendAccess access;
    std::map<std::string, Value, std::less<>> values;
};

struct BackendRole {
    std::string name;
    BackendAccess access;
    std::vector<std::shared_ptr<BackendUser>> users;
};

/// A hosted store of users and their records. A desktop has none: every request faults at once.
/// Records are shared, because saving one fills in its id or URL later.
class BackendService : public Service<BackendService> {
public:
    using User = std::shared_ptr<BackendUser>;
    using Record = std::shared_ptr<BackendObject>;
    using Saveable = std::variant<User, Record, std::shared_ptr<BackendFile>, std::shared_ptr<BackendRole>>;

    /// Starting again changes nothing.
    virtual void Start(std::string_view /*applicationId*/, std::string_view /*clientKey*/) {}

    virtual Reply<User> LogIn(const SocialCredentials& /*credentials*/) { return Reply<User>::Failure(kUnavailable); }

    /// Null while logged out.
    virtual User LoggedInUser() const { return nullptr; }

    /// Parts the user from their social account.
    virtual Reply<> Unlink(const User& /*user*/) { return Reply<>::Failure(kUnavailable); }

    virtual Reply<> Save(const Saveable& /*item*/) { return Reply<>::Failure(kUnavailable); }

    /// The first object of a class that holds `user` under `key`. Finding none is a success with a null value.
    virtual Reply<Record> FindFirst(std::string_view /*className*/, std::string_view /*key*/, const User& /*user*/) {
        return Reply<Record>::Failure(kUnavailable);
    }

private:
    static constexpr const char* kUnavailable = "There is no backend on this device";
};

}  // namespace engine
