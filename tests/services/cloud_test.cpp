/*
 * Runs login, saving and loading against three fake services that share one Server. Each fake
 * turns a call into a named request; the Server notes the name, looks it up in `failing` to decide
 * the outcome, and answers at once or queues the answer in `waiting`. Tests press the button or
 * call ParseController, then compare the joined names of requests or answers, which are read only
 * after everything has settled. The suite runs once with immediate and once with late answers, so
 * an expectation has to hold for both timings.
 */
#include <set>

#include "engine/platform/device.h"
#include "engine/platform/services/web_service.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "services/cloud/parse_controller.h"
#include "services/social/facebook_manager.h"
#include "support/game_test.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The far end of all three fakes. It notes each request, and answers it at once or when the test says.
struct Server {
    void Receive(const std::string& request, const std::function<void(bool works)>& answer) {
        requests.push_back(request);
        // The outcome is looked up when the answer is given, not when the request arrives. With
        // late answers a test must therefore settle before it changes `failing`. The name and the
        // callback are captured by value because they have to outlive this call.
        const auto give = [this, request, answer] { answer(!failing.contains(request)); };
        late ? waiting.push_back(give) : give();
    }
    template <class T = std::monostate>
    Reply<T> Promise(const std::string& request, std::function<T()> work) {
        Reply<T> reply;
        // The callback answers its own copy of the reply, so this relies on copies sharing their
        // state. `work` runs only on success, which is why a refused request leaves nothing
        // stored.
        Receive(request, [reply, work](bool works) mutable { works ? reply.Succeed(work()) : reply.Fail("refused"); });
        return reply;
    }

    bool late = false;
    std::set<std::string> failing;
    std::vector<std::string> requests;
    std::vector<std::function<void()>> waiting;
    std::map<std::string, BackendUser> users;
    /// By their owners' ids.
    std::map<std::string, BackendObject> records;
    std::map<std::string, std::string> files;
};

struct FakeBackend : BackendService {
    explicit FakeBackend(Server& server) : server(server) {}

    void Start(std::string_view, std::string_view key) override { keys.emplace_back(key); }
    Reply<User> LogIn(const SocialCredentials& login) override {
        // `user` changes only when a successful answer is given; until then, and after a refusal,
        // LoggedInUser returns the previous one.
        return server.Promise<User>(
            "login", [this, login] { return user = std::make_shared<BackendUser>(BackendUser{login.userId}); });
    }
    User LoggedInUser() const override { return user; }
    Reply<> Unlink(const User&) override {
        // Unlinking only answers: `user` and everything stored on the server stay as they were.
        return server.Promise<std::monostate>("unlink", [] { return std::monostate(); });
    }
    Reply<> Save(const Saveable& item) override {
        // The names must stand in the order of Saveable's alternatives, since index() picks one.
        // Reordering the variant would still compile but would note the wrong names.
        const char* kinds[] = {"user", "record", "file", "role"};
        return server.Promise<std::monostate>(kinds[item.index()], [this, item] {
            // The item is read when the answer is given, so a late save stores what the object
            // holds by then.
            std::visit([this](const auto& saved) { Store(*saved); }, item);
            return std::monostate();
        });
    }
    Reply<Record> FindFirst(std::string_view, std::string_view, const User& owner) override {
        return server.Promise<Record>("find", [this, owner] {
            const auto found = server.records.find(owner->id);
            // Finding no record is a success with a null result, unlike a failed request. A found
            // record is copied, so the caller does not get the stored object itself.
            return found == server.records.end() ? nullptr : std::make_shared<BackendObject>(found->second);
        });
    }

    void Store(BackendUser& saved) { server.users[saved.id] = saved; }
    // Needs a "user" entry in the record, because the result of Find is dereferenced unchecked.
    void Store(BackendObject& saved) { server.records[saved.Find<BackendUser>("user")->id] = saved; }
    void Store(BackendFile& saved) {
        // The right side of the assignment to `url` is evaluated before the new entry exists, so
        // the files are numbered 0, 1, 2 in the order of their saving. The address is also written
        // back into the saved file, where a record that refers to it can find it.
        server.files[saved.url = fmt::format("https://files/{}", server.files.size())] = saved.bytes;
    }
    void Store(BackendRole& saved) { role = saved; }

    Server& server;
    User user;
    BackendRole role;
    std::vector<std::string> keys;
};

struct FakeWeb : WebService {
    explicit FakeWeb(Server& server) : server(server) {}

    Reply<std::string> Fetch(const std::string& url) override {
        // `at` throws for an address under which no file was stored.
        return server.Promise<std::string>("download", [this, url] { return server.files.at(url); });
    }

    Server& server;
};

struct FakeNetwork : SocialService {
    explicit FakeNetwork(Server& server) : server(server) {}

    void LogIn(const std::vector<std::string>&, const std::function<void()>& onDone) override {
        // `onDone` runs after a failure too and carries no result, so the caller learns the
        // outcome from Credentials.
        server.Receive("social", [this, onDone](bool works) {
            if (works) login = SocialCredentials{"ann", "secret-token"};
            onDone();
        });
    }
    void LogOut() override { login.reset(); }
    std::optional<SocialCredentials> Credentials() const override { return login; }
    void Query(std::string_view, const std::function<void(const Fields&)>& onAnswer) override {
        // A failed query is answered with empty fields rather than with no answer.
        server.Receive("graph", [onAnswer](bool works) {
            onAnswer(works ? Fields{{"email", "ann@example.org"}} : Fields());
        });
    }

    Server& server;
    std::optional<SocialCredentials> login;
};

/// Each test runs with answers that come at once, and with late ones.
class CloudTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        server.late = GetParam();
        backend = &BackendService::Install<FakeBackend>(server);
        WebService::Install<FakeWeb>(server);
        SocialService::Install<FakeNetwork>(server);
        Load(R"(
name: Social
components:
  ScreenControl: {}
  PushButton: {}
  TextBox: {}
  FacebookButton: {screenControl: ., button: ., buttonText: .})");
        On<ScreenControl>("Social")->switcher = CanvasSwitcher::instance();
        RunFrames();
    }

    void Settle() {
        do {
            // The queue is emptied before its answers run, because an answer may make a new
            // request and push onto `waiting`, which would invalidate the loop over it. The outer
            // loop repeats until a round adds nothing. The frames run even when nothing waited, so
            // work spread over frames gets its turn.
            for (const auto& give : std::exchange(server.waiting, {})) give();
            RunFrames(3);
        } while (!server.waiting.empty());
    }
    /// The requests and the answers since the last call, once all are through.
    std::string Requests() { return Take(server.requests); }
    std::string Answers() { return Take(answers); }

    void LogIn(const std::string& who) {
        ParseController::Login(who, "secret-token", {}, [](bool success, const auto&) { EXPECT_TRUE(success); });
        // Settles the login, so a late callback has run by now, and drops the noted names so that
        // the test starts from an empty list.
        Requests();
    }
    void Upload(const std::string& text) {
        ParseController::SavePlayerData(text, [this](bool success) { answers.push_back(success ? "sent" : "unsent"); });
    }
    void Download() {
        ParseController::LoadPlayerData(
            [this](bool success, const auto& data) { answers.push_back(success ? data : "none"); });
    }
    static void Press() { On<PushButton>("Social")->onClick(); }
    static std::string Label() { return On<TextBox>("Social")->text; }

    Server server;
    FakeBackend* backend = nullptr;

private:
    std::string Take(std::vector<std::string>& words) {
        // Settling first makes late words part of the result. The list is then emptied, so each
        // call returns only what came since the last one.
        Settle();
        std::string joined;
        for (const std::string& word : std::exchange(words, {})) joined += (joined.empty() ? "" : " ") + word;
        return joined;
    }

    std::vector<std::string> answers;
};

INSTANTIATE_TEST_SUITE_P(Late, CloudTest, testing::Bool());

TEST_P(CloudTest, TheButtonDoesNothingOnAnyPlatform) {
    for (const Platform platform : {Platform::Linux, Platform::Android, Platform::IPhone}) {
        Device::Current().platform = platform;
        Press();
        EXPECT_EQ(Requests(), "");
        EXPECT_EQ(Label(), "FB Login");
    }
}

TEST_P(CloudTest, ALoginLinksTheAccountAndKeepsItsSecrets) {
    FacebookManager::assumeSupport = true;
    // The key must be in the environment before the press that leads to Start. It is removed only
    // once all requests are through.
    setenv("RUVEK_DOT_NET_KEY", "secret-key", 1);
    Press();
    // The user is saved twice: once after the login and again with the email that the graph query
    // brought. The record is created because the search found none.
    EXPECT_EQ(Requests(), "social login user graph user role find record");
    unsetenv("RUVEK_DOT_NET_KEY");
    EXPECT_EQ(Label(), "FB Logout");
    EXPECT_THAT(backend->keys, ElementsAre("secret-key"));
    // One word covers both values, since the token and the key both contain "secret".
    EXPECT_FALSE(Logged("secret"));
    EXPECT_EQ(server.users["ann"].email, "ann@example.org");
    EXPECT_EQ(server.records["ann"].access, BackendAccess{"ann"});
    EXPECT_THAT(backend->role.users, ElementsAre(backend->user));

    Press();
    EXPECT_EQ(Requests(), "unlink");
    EXPECT_EQ(Label(), "FB Login");
}

TEST_P(CloudTest, TheLinkStopsOnlyAtTheFailuresThatMatter) {
    FacebookManager::assumeSupport = true;
    // A failed social or backend login ends the chain. A failed graph query only skips the second
    // saving of the user, and failures to save the user or the role change nothing. A failed
    // search must not create a record, because it does not show that there is none.
    const std::pair<const char*, const char*> cases[] = {
        {"social", "social"},
        {"login", "social login"},
        {"graph", "social login user graph role find record"},
        {"user", "social login user graph user role find record"},
        {"role", "social login user graph user role find record"},
        {"find", "social login user graph user role find"},
    };
    for (const auto& [failing, requests] : cases) {
        server.failing = {failing};
        // Both resets bring each round back to the start: without records the search comes back
        // empty and "record" is asked for again, and without a social login the press logs in
        // instead of out.
        server.records.clear();
        SocialService::Current().LogOut();
        Press();
        EXPECT_EQ(Requests(), requests) << failing;
    }
}

TEST_P(CloudTest, AnAnswerMayOutliveTheButton) {
    FacebookManager::assumeSupport = true;
    Press();
    // With late answers the chain is still at its first request when the button goes, so all later
    // steps run without it.
    Destroy(NodeNamed("Social"));
    RunFrames();
    EXPECT_THAT(Requests(), testing::EndsWith("find record"));
}

TEST_P(CloudTest, ASaveComesBackAndEveryRequestIsAnsweredOnce) {
    LogIn("ann");
    EXPECT_EQ(server.users["ann"].access, BackendAccess{"ann"});
    Download();
    EXPECT_EQ(Answers(), "none");
    // LogIn dropped its own requests, so these two belong to the download: it finds no record,
    // creates an empty one and answers "none".
    EXPECT_EQ(Requests(), "find record");

    Upload("žárovka");
    EXPECT_EQ(Answers(), "sent");
    Download();
    EXPECT_EQ(Answers(), "žárovka");

    // Nothing settles between the two calls, so either may be answered first. An answer given
    // twice would show up as a third word.
    Upload("žárovka");
    Download();
    EXPECT_THAT(Answers(), testing::AnyOf("sent žárovka", "žárovka sent"));
}

TEST_P(CloudTest, FailuresAreAnsweredAndCreateNothing) {
    Upload("early");
    Download();
    EXPECT_EQ(Answers(), "unsent none");
    LogIn("ann");
    Upload("");
    EXPECT_EQ(Answers(), "unsent");
    // Neither the empty text nor anything else since the login has led to a request.
    EXPECT_EQ(Requests(), "");

    // A save needs both steps, the file and then the record that refers to it, and a failure of
    // either is reported as unsent.
    for (const char* failing : {"file", "record"}) {
        server.failing = {failing};
        Upload("save");
        EXPECT_EQ(Answers(), "unsent") << failing;
    }
    server.failing = {"find"};
    Download();
    EXPECT_EQ(Answers(), "none");
    EXPECT_THAT(server.records, IsEmpty());

    server.failing = {"download"};
    Upload("save");
    // The save has to be through before the download starts, so that the failure hits the fetching
    // of a stored file.
    Settle();
    Download();
    EXPECT_EQ(Answers(), "sent none");

    server.failing.clear();
    // The stored address now names a local file. The expected requests end at "find", so such an
    // address is turned down before anything is fetched.
    server.records["ann"].Find<BackendFile>("saveFile")->url = "file:///etc/passwd";
    Requests();
    Download();
    EXPECT_EQ(Answers(), "none");
    EXPECT_EQ(Requests(), "find");
}

TEST_P(CloudTest, AnotherPlayerDoesNotInheritTheSave) {
    LogIn("ann");
    Upload("ann's");
    // Ann's save must be complete before bob logs in, or the two players' requests would mix. The
    // answers below still include hers, as nothing has collected them yet.
    Settle();
    LogIn("bob");
    Download();
    EXPECT_EQ(Answers(), "sent none");
    EXPECT_EQ(server.records["bob"].access, BackendAccess{"bob"});
    EXPECT_EQ(server.records["bob"].Find<BackendFile>("saveFile"), nullptr);
}

}  // namespace
}  // namespace Ruvek
