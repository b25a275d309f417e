// Draws the intro movie, the dog falling asleep into its first dream, and writes it as an MPEG-4 file:
//     ruvek-intro-movie content/intro.m4v
// or one of its pictures, to look at:
//     ruvek-intro-movie --still SECONDS picture.png
// The same program and libraries give the same file.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both sides are even, as the 4:2:0 pictures given to the encoder halve the colour planes each
// way.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kFramesPerSecond = 24;
// Also the moment at which the closing fade in Draw is complete, so a new length changes how steep
// that fade is.
constexpr float kSeconds = 4.5f;

// Components run from 0 to 1. They are clamped on the way out, in WriteRgb, and not while
// painting.
struct Colour {
    float r, g, b;
};

// Takes 0xRRGGBB: 0xf7ead2 has a red of 0xf7, which is 247 / 255 or about 0.97.
Colour Hex(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255};
}

// Gives a at 0 and b at 1. The fraction is not clamped here, so callers keep it within that range.
Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float Clamp01(float x) {
    return std::clamp(x, 0.f, 1.f);
}

// Eases from 0 at edge0 to 1 at edge1 with no jolt at either end, and stays flat beyond them. The
// edges must differ, as their difference is divided by. A quarter of the way along gives 0.0625 *
// 2.5, about 0.16.
float Smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

/// A picture being painted, back to front. Shapes are given by signed distances in pixels, so that their edges come
/// out soft without multisampling, as the game draws them.
class Canvas {
public:
    // Starts out black, since the vector zeroes its elements.
    Canvas() : pixels(static_cast<std::size_t>(kWidth) * kHeight) {}

    // Paints wherever the distance, taken at pixel centres, is below half a pixel. The distance
    // must be negative inside and grow by about 1 a pixel: at -0.5 the pixel is fully covered, at
    // 0 half, at 0.5 not at all. The box is there to save work, but it also cuts off whatever part
    // of a shape lies outside it.
    template <class Distance>
    void Fill(Colour colour, float opacity, float left, float top, float right, float bottom, Distance distance) {
        // The extra pixels leave room for the soft edge and for the cast, which drops fractions.
        // Clamping to the picture is what keeps At within the vector; a box wholly outside it
        // gives an empty loop.
        const int x0 = std::max(0, static_cast<int>(left) - 2), x1 = std::min(kWidth, static_cast<int>(right) + 3);
        const int y0 = std::max(0, static_cast<int>(top) - 2), y1 = std::min(kHeight, static_cast<int>(bottom) + 3);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const float cover =
                    Clamp01(0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                if (cover > 0) At(x, y) = Mix(At(x, y), colour, cover * opacity);
            }
        }
    }

    void Ellipse(Colour colour, float cx, float cy, float rx, float ry, float opacity = 1) {
        // The distance is measured in a space where the ellipse is a unit circle, then scaled back
        // by the shorter radius. That is exact for circles. On a long ellipse the edge gets softer
        // at the far ends: with radii 30 and 14, one pixel beyond the long end counts as 14 / 30,
        // about 0.47.
        const float scale = std::min(rx, ry);
        Fill(colour, opacity, cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return (std::sqrt(dx * dx + dy * dy) - 1) * scale;
        });
    }

    void Circle(Colour colour, float cx, float cy, float r, float opacity = 1) {
        Ellipse(colour, cx, cy, r, r, opacity);
    }

    /// A glow that fades out from the rim of a disc.
    void Glow(Colour colour, float cx, float cy, float r, float reach, float opacity) {
        // Not a true distance: the value is chosen so that Fill's 0.5 - distance gives the wanted
        // cover, from `opacity` at the rim down to 0 at `reach`. For this reason Fill itself gets
        // an opacity of 1. Inside the disc it returns 1, which paints nothing, so the disc has to
        // be painted separately.
        Fill(colour, 1, cx - r - reach, cy - r - reach, cx + r + reach, cy + r + reach, [=](float x, float y) {
            const float d = std::hypot(x - cx, y - cy) - r;
            return d < 0 ? 1.f : 0.5f - opacity * (1 - Smooth(0, reach, d));
        });
    }

    /// Ground up to a wavy line, down to the bottom of the picture.
    void Hill(Colour colour, float base, float height, float waves, float phase) {
        // The y axis points down, so the line swings between base - height at its crests and base
        // in its troughs, and all below it is inside. `waves` is the number of full waves across
        // the picture. The distance is measured straight down, which serves for slopes as gentle
        // as these.
        Fill(colour, 1, 0, base - height, kWidth, kHeight, [=](float x, float y) {
            const float edge = base - height * (0.5f + 0.5f * std::sin(x / kWidth * waves * 6.2832f + phase));
            return edge - y;
        });
    }

    /// The sky from top to bottom.
    void Gradient(Colour top, Colour bottom) {
        // Replaces each pixel outright, so it has to be painted before anything else.
        for (int y = 0; y < kHeight; ++y) {
            const Colour row = Mix(top, bottom, static_cast<float>(y) / kHeight);
            for (int x = 0; x < kWidth; ++x) At(x, y) = row;
        }
    }

    // Blends the whole picture towards one colour; an opacity of 1 leaves nothing else to see.
    void Cover(Colour colour, float opacity) {
        for (Colour& pixel : pixels) pixel = Mix(pixel, colour, opacity);
    }

    // Writes three bytes a pixel, red first. `stride` is the distance between rows in bytes and
    // may exceed kWidth * 3, as FFmpeg may pad the rows of its frames; the padding is left
    // untouched.
    void WriteRgb(std::uint8_t* out, int stride) const {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Colour& c = pixels[static_cast<std::size_t>(y) * kWidth + x];
                std::uint8_t* p = out + y * stride + x * 3;
                p[0] = static_cast<std::uint8_t>(std::lround(Clamp01(c.r) * 255));
                p[1] = static_cast<std::uint8_t>(std::lround(Clamp01(c.g) * 255));
                p[2] = static_cast<std::uint8_t>(std::lround(Clamp01(c.b) * 255));
            }
        }
    }

private:
    // Does no bounds check: callers keep x and y within the picture.
    Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * kWidth + x]; }

    // Row by row from the top, kWidth to a row.
    std::vector<Colour> pixels;
};

/// A soft paper cloud of a few round lumps.
void Cloud(Canvas& canvas, Colour colour, float cx, float cy, float size) {
    // All measures are shares of `size`, so the cloud keeps its shape at any scale. It reaches
    // from 0.8 of the size above cy, the top of the middle lump, to 0.57 below it.
    canvas.Ellipse(colour, cx, cy + size * 0.15f, size * 1.25f, size * 0.42f);
    canvas.Circle(colour, cx - size * 0.55f, cy, size * 0.42f);
    canvas.Circle(colour, cx + size * 0.05f, cy - size * 0.22f, size * 0.58f);
    canvas.Circle(colour, cx + size * 0.62f, cy + size * 0.02f, size * 0.4f);
}

/// The dog asleep, curled up, its head on its paws; `breath` from 0 to 1 swells it a little.
void SleepingDog(Canvas& canvas, float cx, float cy, float breath, float tailSwing) {
    const Colour cream = Hex(0xf7ead2), shade = Hex(0xe6d3b3), ear = Hex(0xc8894c), nose = Hex(0x4a3a3a);
    // Scales the body alone, from 86 to about 88.6 pixels in half-width; the head and paws keep
    // their size.
    const float swell = 1 + 0.03f * breath;
    // Tail first, so that the body covers its root.
    const float tailAngle = -0.5f + 0.25f * tailSwing;
    // The tail's centre moves on an arc of 26 pixels. With y pointing down, the negative angle
    // holds it raised, between -0.75 and -0.25 radians.
    canvas.Ellipse(shade, cx + 82 + 26 * std::cos(tailAngle), cy - 6 + 26 * std::sin(tailAngle), 30, 15);
    canvas.Ellipse(cream, cx + 20, cy, 86 * swell, 46 * swell);
    canvas.Ellipse(shade, cx + 40, cy + 22, 44, 18);
    canvas.Ellipse(cream, cx - 62, cy + 26, 30, 14);  // Front paws.
    canvas.Circle(cream, cx - 70, cy - 22, 52);
    canvas.Ellipse(ear, cx - 44, cy - 16, 24, 40);  // The floppy ear over the head's side.
    canvas.Ellipse(ear, cx - 82, cy - 60, 20, 12, 0.9f);
    canvas.Ellipse(cream, cx - 108, cy - 8, 26, 20);  // Muzzle.
    canvas.Circle(nose, cx - 128, cy - 14, 8);
    // The closed eye: a thin dark crescent.
    canvas.Fill(nose, 1, cx - 100, cy - 40, cx - 70, cy - 20, [=](float x, float y) {
        // The crescent is a disc of radius 12 less a disc of radius 11 set 4 pixels higher. The
        // larger of one distance and the other negated is the distance to what remains: 5 pixels
        // thick at the bottom and nothing at the top.
        const float outer = std::hypot(x - (cx - 86), y - (cy - 38)) - 12;
        const float inner = std::hypot(x - (cx - 86), y - (cy - 42)) - 11;
        return std::max(outer, -inner);
    });
    canvas.Ellipse(Hex(0xf2a7a0), cx - 92, cy - 6, 9, 5, 0.6f);  // A blush.
}

// Paints the picture for second t from nothing but t. No state is carried over and nothing is
// random, so a still matches the movie at the same time. Later calls paint over earlier ones,
// which makes their order the order of depth.
Canvas Draw(float t) {
    Canvas canvas;
    // The colours of sky, hills and far clouds all follow this one value, which is complete at 2.5
    // seconds.
    const float dusk = Smooth(0, 2.5f, t);
    canvas.Gradient(Mix(Hex(0x3b4f7c), Hex(0x1f2a46), dusk), Mix(Hex(0xe9b98c), Hex(0x6f6a9a), dusk));

    for (int i = 0; i < 28; ++i) {  // Stars come out as it gets dark.
        // The remainders scatter the stars but stay the same from picture to picture, so no star
        // jumps. Star 3, for instance, has x = 1101.9 - 960 = 141.9.
        const float x = std::fmod(static_cast<float>(i) * 367.3f, kWidth),
                    y = std::fmod(static_cast<float>(i) * 151.7f, 260.f);
        // Brightness swings between 0.2 and 1, and the index shifts the phase so that the stars do
        // not blink together.
        const float twinkle = 0.6f + 0.4f * std::sin(t * 3 + static_cast<float>(i));
        canvas.Circle(Hex(0xfff6dc), x, y + 10, 1.6f + static_cast<float>(i % 3) * 0.6f, dusk * twinkle);
    }
    // The glow leaves the disc itself unpainted, so the circle after it needs the same centre and
    // radius. Both sink 6 pixels a second.
    canvas.Glow(Hex(0xfff1c9), 760, 110 + 6 * t, 38, 70, 0.35f);
    canvas.Circle(Hex(0xfff1c9), 760, 110 + 6 * t, 38);

    const float drift = 14 * t;
    const Colour far = Mix(Hex(0x7f86ad), Hex(0x4a5582), dusk);
    Cloud(canvas, far, 180 + drift, 120, 60);
    // The smaller cloud drifts at 0.7 of the speed, which makes it seem farther off.
    Cloud(canvas, far, 600 + drift * 0.7f, 190, 44);

    // Three layers of hills, paler with distance.
    canvas.Hill(Mix(Hex(0x6c8fa0), Hex(0x4e5f86), dusk), 380, 70, 1.3f, 0.4f + t * 0.02f);
    // The nearer a layer, the faster its phase moves: 0.02, 0.04 and then 0.07 radians a second.
    canvas.Hill(Mix(Hex(0x3f7f6e), Hex(0x34506b), dusk), 430, 60, 2.1f, 2.0f + t * 0.04f);
    canvas.Hill(Mix(Hex(0x2f6b52), Hex(0x284458), dusk), 480, 40, 1.6f, 4.1f + t * 0.07f);

    // The dog on its cloud, breathing slowly.
    const float breath = 0.5f + 0.5f * std::sin(t * 2.6f);
    // The darker, slightly larger cloud goes 8 pixels lower and first, so that its rim shows below
    // the pale one as a shadow.
    Cloud(canvas, Hex(0xe4def4), 470, 408, 124);
    Cloud(canvas, Hex(0xf6f3ff), 470, 400, 116);
    // The dog is lifted by up to 3 pixels as it swells.
    SleepingDog(canvas, 500, 330 - 3 * breath, breath, std::sin(t * 1.7f));

    // Thought bubbles rise from its head, and the last one grows into the dream.
    const Colour bubble = Hex(0xfdfaf1);
    for (int i = 0; i < 3; ++i) {
        // The bubbles start at 0.6, 1.05 and 1.5 seconds and take 0.35 each to grow. Each is 6
        // pixels larger in radius than the one before, 36 further left and 46 higher.
        const float start = 0.6f + 0.45f * static_cast<float>(i);
        const float grown = Smooth(start, start + 0.35f, t);
        canvas.Circle(bubble, 390 - 36 * static_cast<float>(i), 250 - 46 * static_cast<float>(i),
                      (7 + 6 * static_cast<float>(i)) * grown, 0.95f * grown);
    }
    // The last bubble first rises to a radius of 30, by 2.7 seconds, and then grows into the
    // dream, to 1180 by 4.2. Its centre sinks to mid-height, (290, 270), from where the farthest
    // corner is about 722 pixels away, so the picture is covered well before the end.
    const float dream = Smooth(2.7f, 4.2f, t);
    const float rise = Smooth(2.0f, 2.7f, t);
    if (rise > 0) {
        const float radius = 30 * rise + dream * 1150;
        canvas.Glow(bubble, 290, 110 + dream * 160, radius, 30, 0.4f * rise);
        canvas.Circle(bubble, 290, 110 + dream * 160, radius, rise);
    }
    // It ends on the paper white that the level fades in from.
    canvas.Cover(bubble, Smooth(4.0f, kSeconds, t));
    return canvas;
}

// FFmpeg reports failure as a negative number. `what` names the step, to read as "writing the
// header failed".
void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(std::string(what) + " failed");
}

// Encodes the whole movie. The order is fixed by FFmpeg: the encoder is set up before it is
// opened, its parameters are copied to the stream once it is open, and the header comes before any
// packet and the trailer after the last.
void Write(const std::filesystem::path& path) {
    AVFormatContext* container = nullptr;
    // The container is named outright, so the file name's extension does not decide it.
    Check(avformat_alloc_output_context2(&container, nullptr, "mp4", path.c_str()), "choosing MPEG-4");
    const AVCodec* kind = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!kind) throw std::runtime_error("there is no H.264 encoder");
    AVStream* stream = avformat_new_stream(container, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(kind);
    codec->width = kWidth;
    codec->height = kHeight;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, kFramesPerSecond};
    codec->framerate = {kFramesPerSecond, 1};
    // At most two seconds lie between key pictures, which bounds how far a player has to go back
    // to seek.
    codec->gop_size = kFramesPerSecond * 2;
    // With one picture to refer to and none from the future, a player holds two or three pictures, not a dozen.
    codec->refs = 1;
    codec->max_b_frames = 0;
    codec->thread_count = 1;  // One thread gives the same file every time.
    // MP4 keeps the decoder's setup in its header and not in the stream. The encoder has to know
    // this before it is opened.
    if (container->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(codec->priv_data, "preset", "slow", 0);
    av_opt_set(codec->priv_data, "crf", "26", 0);
    Check(avcodec_open2(codec, kind, nullptr), "opening the encoder");
    Check(avcodec_parameters_from_context(stream->codecpar, codec), "describing the stream");
    // A request only: writing the header may replace it with a finer unit, which is why drain
    // converts the times.
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    Check(avio_open(&container->pb, path.c_str(), AVIO_FLAG_WRITE), "creating the file");
    Check(avformat_write_header(container, nullptr), "writing the header");

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    Check(av_frame_get_buffer(frame, 0), "making a picture");
    // The size stays the same; the conversion is from RGB to the encoder's YUV 4:2:0.
    SwsContext* converter = sws_getContext(kWidth, kHeight, AV_PIX_FMT_RGB24, kWidth, kHeight, AV_PIX_FMT_YUV420P,
                                           SWS_BICUBIC, nullptr, nullptr, nullptr);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    AVPacket* packet = av_packet_alloc();

    // Moves finished packets from the encoder to the file. Any result but 0 ends the loop,
    // normally because the encoder wants another picture or, after the flush, has no more to give.
    // The write takes over the packet's data and leaves it blank, so one packet serves throughout.
    const auto drain = [&] {
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(container, packet), "writing a picture");
        }
    };
    // 4.5 * 24 = 108 pictures, the last of them at 107 / 24, about 4.46 seconds.
    const int frames = static_cast<int>(kSeconds * kFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        Draw(static_cast<float>(i) / kFramesPerSecond).WriteRgb(rgb.data(), kWidth * 3);
        // The encoder may still hold the last picture's buffer; this gives the frame a fresh one
        // in that case, so that painting does not alter what is being encoded.
        Check(av_frame_make_writable(frame), "reusing a picture");
        const std::uint8_t* source[] = {rgb.data()};
        const int stride[] = {kWidth * 3};
        sws_scale(converter, source, stride, 0, kHeight, frame->data, frame->linesize);
        // Counted in units of the encoder's time base, 1/24 second.
        frame->pts = i;
        Check(avcodec_send_frame(codec, frame), "encoding");
        drain();
    }
    // An empty picture tells the encoder that no more will come. It then hands out those it held
    // back, which the second drain writes.
    Check(avcodec_send_frame(codec, nullptr), "finishing");
    drain();
    // Writes what is known only at the end, such as the index of pictures, so the file must still
    // be open.
    Check(av_write_trailer(container), "closing the file");

    av_packet_free(&packet);
    sws_freeContext(converter);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&container->pb);
    avformat_free_context(container);
}

/// One picture, as PNG.
void WriteStill(float seconds, const std::filesystem::path& path) {
    const AVCodec* kind = avcodec_find_encoder(AV_CODEC_ID_PNG);
    AVCodecContext* codec = avcodec_alloc_context3(kind);
    codec->width = kWidth;
    codec->height = kHeight;
    codec->pix_fmt = AV_PIX_FMT_RGB24;
    // A single picture has no rate, but the encoder will not open without a time base.
    codec->time_base = {1, 1};
    Check(avcodec_open2(codec, kind, nullptr), "opening the PNG encoder");
    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    Check(av_frame_get_buffer(frame, 0), "making a picture");
    // Painted straight into the frame, using its own row length, as PNG takes RGB without
    // conversion.
    Draw(seconds).WriteRgb(frame->data[0], frame->linesize[0]);
    AVPacket* packet = av_packet_alloc();
    Check(avcodec_send_frame(codec, frame), "encoding");
    // The packet holds the complete PNG, signature and all, so its bytes can be written to the
    // file as they are.
    Check(avcodec_receive_packet(codec, packet), "encoding");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(packet->data, 1, static_cast<std::size_t>(packet->size), file) !=
                     static_cast<std::size_t>(packet->size))
        throw std::runtime_error("cannot write " + path.string());
    std::fclose(file);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
}

}  // namespace

// Returns 0 on success, 1 when drawing or writing fails and 2 for wrong arguments.
int main(int argc, char** argv) {
    const bool still = argc == 4 && std::string(argv[1]) == "--still";
    if (argc != 2 && !still) {
        std::fprintf(stderr, "usage: %s OUTPUT.m4v | --still SECONDS PICTURE.png\n", argv[0]);
        return 2;
    }
    // Keeps the encoder's progress and statistics off the terminal.
    av_log_set_level(AV_LOG_ERROR);
    try {
        if (still) {
            // Text that is no number makes stof throw, which ends in the handler below like any
            // other failure.
            WriteStill(std::stof(argv[2]), argv[3]);
            return 0;
        }
        Write(argv[1]);
        std::printf("%s: %ju bytes, %.1f s\n", argv[1],
                    static_cast<std::uintmax_t>(std::filesystem::file_size(argv[1])), kSeconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
