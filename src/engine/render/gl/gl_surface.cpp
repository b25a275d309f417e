/*
 * Manages framebuffers to draw into and read from. With one sample, drawing goes straight into the
 * texture. With more, it goes into a multisampled renderbuffer, which is resolved into the texture
 * once somebody asks for the picture. `DrawInto` marks that picture as stale and `Picture` renews
 * it, so several reads in a row resolve once.
 */
#include "engine/render/gl/gl_surface.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/image.h"

namespace engine {
namespace {

/// Lets a surface be set up or resolved in the middle of drawing into another.
class KeptTarget {
public:
    KeptTarget() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
        // Scissoring would clip the clears and blits made meanwhile. `scissored` has its value by
        // now, because member initialisers run before this body.
        glDisable(GL_SCISSOR_TEST);
    }
    KeptTarget(const KeptTarget&) = delete;
    ~KeptTarget() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint framebuffer = 0;
    GLint readFramebuffer = 0;
    bool scissored = glIsEnabled(GL_SCISSOR_TEST);
};

void CopyPixels(int width, int height) {
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

GlSurface::GlSurface(int width, int height, int samples, bool stencil)
    : texture(width, height), samples(OfferedSamples(samples)), stencil(stencil) {
    // Creating a surface binds its framebuffers, and the caller may be drawing elsewhere.
    const KeptTarget kept;
    AddFramebuffer();
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    // `this->samples` is the count the device offers, while the bare name is the parameter, the
    // count asked for.
    if (this->samples > 1) {
        AddFramebuffer();
        AddRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    if (stencil) AddRenderbuffer(GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // No destructor will run after the throw, so the framebuffers and renderbuffers go here;
        // `texture`, already a complete member, cleans up after itself.
        Release();
        throw std::runtime_error(fmt::format("the graphics device cannot draw into {}x{} pixels", width, height));
    }
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    // This clears the framebuffer bound last, the one that is drawn into. When multisampling, the
    // texture is filled by the first resolve, as `resolved` starts out false.
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

GlSurface::~GlSurface() {
    Release();
}

int GlSurface::OfferedSamples(int wanted) {
    if (wanted <= 1) return 1;
    // Entries that the device does not fill stay 0 and never win against the starting 1. With 8, 4
    // and 2 offered, a wish for 6 gives 4.
    std::array<GLint, 16> offered{};
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, offered.size(), offered.data());
    int best = 1;
    for (const int count : offered) {
        if (count <= wanted) best = std::max(best, count);
    }
    return best;
}

void GlSurface::DrawInto(GlSurface* surface) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface ? surface->framebuffers.back() : 0);
    // Set on binding, not on drawing, so whoever draws again after a `Picture` must come through
    // here first.
    if (surface) surface->resolved = false;
}

void GlSurface::ReadFrom(GlSurface* surface) {
    // The first framebuffer holds the texture, which lacks the newest samples until they are
    // resolved.
    if (surface) surface->Picture();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface ? surface->framebuffers.front() : 0);
}

Image GlSurface::Read(GlSurface* surface, int width, int height) {
    Image image(width, height);
    ReadFrom(surface);
    // Rows come bottom first. At four bytes a pixel they meet GL's default alignment of 4, so they
    // are packed without gaps.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void GlSurface::Copy(GlSurface* from, GlSurface* to, int width, int height) {
    const KeptTarget kept;
    ReadFrom(from);
    DrawInto(to);
    CopyPixels(width, height);
}

GlTexture& GlSurface::Picture() {
    if (samples > 1 && !resolved) {
        const KeptTarget kept;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers.back());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers.front());
        // A multisampled source can only be blitted at its own size, hence the equal rectangles.
        CopyPixels(Width(), Height());
        resolved = true;
    }
    return texture;
}

void GlSurface::AddFramebuffer() {
    glGenFramebuffers(1, &framebuffers.emplace_back());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers.back());
}

void GlSurface::AddRenderbuffer(unsigned attachment, unsigned format) {
    glGenRenderbuffers(1, &renderbuffers.emplace_back());
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers.back());
    // A count of 0 asks for plain storage, which matches the texture beside it: attachments with
    // differing sample counts make a framebuffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, Width(), Height());
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffers.back());
}

void GlSurface::Release() {
    glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
    glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
}

}  // namespace engine
