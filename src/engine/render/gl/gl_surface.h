#pragma once

#include <vector>

#include "engine/render/gl/gl_texture.h"

namespace engine {

/// Somewhere off screen to draw, with a stencil for masks unless told otherwise. It starts transparent.
class GlSurface {
public:
    /// Takes the most samples the device offers up to `samples`. Throws if the device cannot make it.
    GlSurface(int width, int height, int samples, bool stencil = true);
    GlSurface(const GlSurface&) = delete;
    ~GlSurface();

    /// The most samples the device offers up to `wanted`, at least 1.
    static int OfferedSamples(int wanted);

    int Width() const { return texture.Width(); }
    int Height() const { return texture.Height(); }
    int Samples() const { return samples; }
    bool HasStencil() const { return stencil; }

    // In these, a null surface is the window.
    static void DrawInto(GlSurface* surface);
    static Image Read(GlSurface* surface, int width, int height);
    /// Both have this size, and `to` is not multisampled.
    static void Copy(GlSurface* from, GlSurface* to, int width, int height);

    /// What has been drawn so far.
    GlTexture& Picture();

private:
    static void ReadFrom(GlSurface* surface);

    void AddFramebuffer();
    void AddRenderbuffer(unsigned attachment, unsigned format);
    void Release();

    GlTexture texture;
    int samples;
    bool stencil;
    /// The first holds `texture`, and the last is drawn into: they differ when multisampling.
    std::vector<unsigned> framebuffers;
    std::vector<unsigned> renderbuffers;
    bool resolved = false;
};

}  // namespace engine
