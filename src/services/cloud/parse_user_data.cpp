/*
 * Pairs one backend object with its user and syncs it by queries and saves that routines wait for.
 * parseObject starts as a local object, Fetch swaps it for the backend's if one is found, and
 * Commit sends whichever is held at that moment.
 */
#include "services/cloud/parse_user_data.h"

#include "services/cloud/replies.h"

namespace Ruvek {

namespace Log = engine::Log;
using engine::BackendService;

ParseUserData::ParseUserData(const User& owner) : parseObject(std::make_shared<engine::BackendObject>()) {
    parseObject->className = className;
    parseObject->access = {.owner = owner->id};
    SetUser(owner);
}

engine::Routine ParseUserData::Fetch(FetchDelegate OnComplete) {
    Log::Info("ParseUserData / Fetch Async");
    BackendService& backend = BackendService::Current();
    const engine::Reply<Record> query = backend.FindFirst(className, userVarName, backend.LoggedInUser());
    co_await UntilDone(query, "Fetch Async: completed: ");

    if (!query.Succeeded()) {
        // There may well be a record, and a second one could hide it.
        OnComplete(false, nullptr);
    } else if (query.Value()) {
        Log::Info("ParseUserData / Fetch Async Completed\nResult: {}", query.Value()->id);
        // Values set on the local object before this point are not carried over.
        parseObject = query.Value();
        OnComplete(true, parseObject);
    } else {
        // The caller gets the local object without waiting for the save below. If that save fails,
        // it is just logged, and a later Commit sends the same object again.
        OnComplete(true, parseObject);
        co_await CreateOnBackend();
    }
}

engine::Routine ParseUserData::Commit(SendDelegate OnComplete) {
    Log::Info("ParseUserData / Send Async");
    const engine::Reply<> saved = BackendService::Current().Save(parseObject);
    co_await UntilDone(saved, "Send Async: completed: ");
    Log::Write(engine::LogLevel::Info,
               saved.Succeeded() ? "ParseUserData / Send Async Completed" : "ParseUserData / Send Async failed");
    OnComplete(saved.Succeeded());
}

engine::Routine ParseUserData::CreateOnBackend() {
    Log::Info("ParseUserData / Fetch Async Completed nothing found for {}", user()->id);
    const engine::Reply<> saved = BackendService::Current().Save(parseObject);
    co_await UntilDone(saved, "Create new Async: completed: ");
    if (!saved.Succeeded()) Log::Info("ParseUserData / Create new Async failed");
}

}  // namespace Ruvek
