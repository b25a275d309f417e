/*
 * Runs log-in, load and save as routines on one backend client, each reporting through a callback.
 * Log-in leaves a record in _userData, and loading and saving work on that record. Loading goes
 * from the record to its save file and then to a download of the file's URL, while saving goes the
 * other way, file first and record second. Fetching and saving hold their own pointer to the
 * record, so a log-in that replaces _userData doesn't disturb one already running.
 */
#include "services/cloud/parse_controller.h"

#include "core/utils/deployment.h"
#include "engine/content/type.h"
#include "engine/platform/services/backend_client.h"
#include "engine/platform/services/web_service.h"
#include "services/cloud/replies.h"

namespace Ruvek {
namespace {

constexpr const char* kSaveFileName = "saveData.txt";

void Trace(std::string_view text) {
    engine::Log::Info("{}{}", ParseController::PARSE_DEBUG, text);
}

}  // namespace

using engine::BackendService;

void ParseController::Init() {
    // The flag is set before the work, so later calls return here, even once the client is gone.
    if (std::exchange(*_initialised, true)) return;
    Trace("Init Parse Client");

    // The client starts the backend as it wakes, so it needs its keys first.
    const engine::Ref<engine::Node> host = engine::Node::Create("Parse Controller");
    // While the node is inactive the added client doesn't wake, which leaves time to set both
    // keys.
    host->SetActive(false);
    const auto client = host->Add<engine::BackendClient>();
    client->applicationId = APP_ID();
    client->clientKey = DOT_NET_KEY();
    _Instance = client;
    host->SetActive(true);
}

void ParseController::Login(std::string userId, std::string accessToken,
                            std::chrono::system_clock::time_point tokenExpiration, LoginDelegate onComplete) {
    Init();
    Run(LoginCoroutine({std::move(userId), std::move(accessToken), tokenExpiration}, std::move(onComplete)));
}

void ParseController::logout() {
    const UserData& record = *_userData;
    if (record && record->user()) BackendService::Current().Unlink(record->user());
}

void ParseController::LoadPlayerData(LoadPlayerDataDelegate onComplete) {
    Init();
    Trace("LoadPlayerData");
    Run(FetchRecord(*_userData, std::move(onComplete)));
}

void ParseController::SavePlayerData(std::string saveData, SavePlayerDataDelegate onComplete) {
    Init();
    Trace("SavePlayerData");
    Run(SavePlayerDataCoroutine(*_userData, std::move(saveData), std::move(onComplete)));
}

std::string ParseController::APP_ID() {
    return DeploymentSetting("APP_ID");
}

std::string ParseController::DOT_NET_KEY() {
    return DeploymentSetting("DOT_NET_KEY");
}

void ParseController::Run(engine::Routine routine) {
    // Without a client the routine is dropped, and its callback with it.
    if (*_Instance) (*_Instance)->StartRoutine(std::move(routine));
}

engine::Routine ParseController::LoginCoroutine(engine::SocialCredentials credentials, LoginDelegate onComplete) {
    Trace(" / LoginCoroutine");
    const auto login = BackendService::Current().LogIn(credentials);
    co_await UntilDone(login, "Login: completed: ");
    const ParseUserData::User user = login.Value();
    if (!user) {
        Trace(" / Login Failed");
        onComplete(false, nullptr);
        co_return;
    }

    // Another player must not inherit the record, with the save in it.
    UserData& record = *_userData;
    // The same id keeps the record, with any save file it refers to, and just swaps in the fresh
    // user object; a first log-in or another id gets a new record.
    if (record && record->user() && record->user()->id == user->id) {
        record->SetUser(user);
    } else {
        record = std::make_shared<ParseUserData>(user);
    }

    user->access = {.owner = user->id};
    // The wait logs how this save ended, but the log-in is reported as a success either way.
    const engine::Reply<> saved = BackendService::Current().Save(user);
    co_await UntilDone(saved, "Save User Async: completed: ");

    Trace(fmt::format(" /  Login Success / Email: {}, Username: {}", user->email, user->name));
    onComplete(true, user);
}

engine::Routine ParseController::FetchRecord(UserData record, LoadPlayerDataDelegate onComplete) {
    const ParseUserData::FetchDelegate onFetched = [record, onComplete](bool success, const auto& object) {
        if (success && object) {
            Trace("LoadPlayerData success");
            // Downloads in a routine of its own, so Fetch can go on after the callback and create
            // a missing record. For a new player the record has no save file yet, so LoadSaveFile
            // answers false with empty text.
            Run(LoadSaveFile(record->saveFile(), onComplete));
        } else {
            Trace("LoadPlayerData failed");
            onComplete(false, {});
        }
    };
    if (record) {
        co_await record->Fetch(onFetched);
    } else {
        onFetched(false, nullptr);
    }
}

engine::Routine ParseController::LoadSaveFile(ParseUserData::File file, LoadPlayerDataDelegate onComplete) {
    Trace("LoadSaveFile");
    Trace(file ? file->name : "");
    if (!file || file->url.empty()) {
        onComplete(false, {});
        co_return;
    }

    Trace("URL: " + file->url);
    const engine::Reply<std::string> download = engine::WebService::Current().Download(file->url);
    co_await UntilDone(download);
    // A failed download still passes on its value, so the receiver has to go by the flag.
    onComplete(download.Succeeded(), download.Value());
}

engine::Routine ParseController::SavePlayerDataCoroutine(UserData record, std::string saveData,
                                                         SavePlayerDataDelegate onComplete) {
    Trace("SavePlayerDataCoroutine");
    if (saveData.empty()) Trace("Save Data Is Null");
    if (saveData.empty() || !record) {
        onComplete(false);
        co_return;
    }

    const auto file = std::make_shared<engine::BackendFile>(engine::BackendFile{kSaveFileName, std::move(saveData)});
    // The file goes up before the record refers to it: if the upload fails, the record keeps the
    // file it had.
    const engine::Reply<> upload = BackendService::Current().Save(file);
    engine::Log::Info("Sending");
    co_await UntilDone(upload, "Save File Async: completed: ");
    if (!upload.Succeeded()) {
        onComplete(false);
        co_return;
    }

    record->SetSaveFile(file);
    // Commit answers onComplete itself; the record parameter keeps the object alive until then.
    co_await record->Commit(onComplete);
}

}  // namespace Ruvek
