/*
 * Plays a movie inside one blocking call, with a small loop of its own in place of the game's
 * frames. Play loads the decoder module, opens the file through it and makes a texture of the
 * movie's size; Run then takes turns reading input, decoding the pictures that have come due and
 * drawing the latest. What outlasts the call is a sum of seconds, which TakePlayedSeconds hands
 * out and sets back to zero.
 */
#include "engine/platform/movie/movie.h"

#include <dlfcn.h>

#include <chrono>
#include <utility>

#include "engine/application.h"
#include "engine/audio/sounds.h"
#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/content/files.h"
#include "engine/input/input.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/movie/movie_decoder.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine::Movie {
namespace {

constexpr const char* kModule = "libruvek-movie.so";

Static<float> playedSeconds;

/// Beside the program in a build tree, under lib/ruvekland/ once installed.
std::filesystem::path FindModule() {
    const std::filesystem::path beside = Files::ProgramFolder() / kModule;
    // A program in /usr/bin with no module beside it looks for
    // /usr/lib/ruvekland/libruvek-movie.so.
    return exists(beside) ? beside : Files::ProgramFolder().parent_path() / "lib" / "ruvekland" / kModule;
}

/// The video libraries, loaded for a movie and let go after it, since they take some 14 MiB.
class DecoderModule {
public:
    // A failed load leaves the handle null, which Open reports. RTLD_LOCAL keeps the module's
    // symbols out of the lookups of libraries loaded later.
    DecoderModule() : handle(dlopen(FindModule().c_str(), RTLD_LAZY | RTLD_LOCAL)) {}
    // A copy would close the same handle a second time.
    DecoderModule(const DecoderModule&) = delete;
    ~DecoderModule() {
        if (handle) dlclose(handle);
    }

    std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& file) const {
        void* entry = handle ? dlsym(handle, "OpenMovieDecoder") : nullptr;
        if (!entry) {
            Log::Warning("Movies cannot be played: {}", dlerror());
            return nullptr;
        }
        // The name is found unmangled because the entry point is extern "C", and the cast takes
        // its signature from the shared header, so module and program must be built from the same
        // declaration.
        std::unique_ptr<MovieDecoder> decoder(reinterpret_cast<decltype(&OpenMovieDecoder)>(entry)(file.c_str()));
        if (!decoder) Log::Warning("The movie {} cannot be played", file.string());
        return decoder;
    }

private:
    void* handle;
};

/// Reads the devices, and passes on what the system asks for. Returns whether the movie should end.
bool IsInterrupted() {
    const SystemRequests requests = Input::Read();
    if (requests.quit) Application::Current().RequestQuit();
    if (requests.suspended) Application::Current().SetPaused(*requests.suspended);
    const auto changes = Input::PointerChanges();
    // Being suspended ends the movie, but a request that reports the return from it does not,
    // since its value is false.
    return requests.quit || requests.suspended.value_or(false) || Input::PressedControl() ||
           std::ranges::count(changes, PointerChange::Kind::Press, &PointerChange::kind) > 0;
}

void Show(Texture& picture) {
    Window::Refresh();
    const Vec2 screen = Window::Size();
    // The smaller ratio fits both sides: a 1920 by 1080 picture on a 1280 by 1024 screen is scaled
    // by 2/3 to 1280 by 720, with bars of 152 above and below.
    const Vec2 size = picture.Size() * std::min(screen.x / picture.Size().x, screen.y / picture.Size().y);
    const Vec2 corner = (screen - size) / 2.f;
    Geometry quad;
    quad.AddQuad({corner.x, corner.y, size.x, size.y});
    Drawing::DrawOverlay([&](Painter& painter) {
        painter.Clear(kBlack);
        painter.Draw(quad, Mat4(1), {.texture = &picture});
    });
    Drawing::Present();
}

void Run(MovieDecoder& decoder, Texture& picture) {
    const bool fixedClock = Application::Current().GetOptions().fixedClock;
    FramePacer pacer;
    float untilNextPicture = 0;
    while (!IsInterrupted()) {
        // Starting at zero decodes a picture before the first draw. At 0.04 seconds a picture, a
        // frame of 0.1 seconds leaves -0.06, so two pictures are read and the second is shown,
        // with 0.02 left to wait.
        for (; untilNextPicture <= 0; untilNextPicture += decoder.SecondsPerPicture()) {
            if (!decoder.ReadPicture(reinterpret_cast<std::uint8_t*>(picture.Edit().Pixels().data()))) return;
        }
        Show(picture);
        const float seconds = fixedClock ? decoder.SecondsPerPicture() : pacer.WaitForFrame();
        untilNextPicture -= seconds;
        // A run on the fixed clock must play the same whether or not it draws.
        if (!fixedClock) Sounds::Advance(seconds);
    }
}

}  // namespace

void Play(std::string_view path) {
    const auto file = Files::OnDisk(path);
    if (!file || !Window::Draws()) return;
    // Destroyed after the decoder, whose code it holds.
    const DecoderModule module;
    const auto decoder = module.Open(*file);
    if (!decoder) return;
    const auto start = std::chrono::steady_clock::now();
    // ReadPicture is not told how large its buffer is, so the image must have the decoder's own
    // dimensions.
    const Ref<Texture> picture = Texture::Create(Image(decoder->Width(), decoder->Height()));
    Run(*decoder, *picture);
    DestroyNow(picture);
    *playedSeconds += std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

float TakePlayedSeconds() {
    return std::exchange(*playedSeconds, 0.f);
}

}  // namespace engine::Movie
