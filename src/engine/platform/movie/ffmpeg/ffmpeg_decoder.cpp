extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>
#include <string>

#include "engine/platform/movie/movie_decoder.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

class FfmpegDecoder final : public MovieDecoder {
public:
    ~FfmpegDecoder() override {
        sws_freeContext(converter);
        av_frame_free(&converted);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&container);
    }

    bool Open(const std::string& file) {
        // Naming the protocol and the format keeps the file from choosing others, such as a playlist of web addresses.
        if (avformat_open_input(&container, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr) < 0)
            return false;
        const AVCodec* kind = nullptr;
        const int index = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (index < 0) return false;

        stream = container->streams[index];
        codec = avcodec_alloc_context3(kind);
        converted->format = AV_PIX_FMT_RGBA;
        converted->width = stream->codecpar->width;
        converted->height = stream->codecpar->height;
        return stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 &&
               av_frame_get_buffer(converted, 0) >= 0 && avcodec_parameters_to_context(codec, stream->codecpar) >= 0 &&
               avcodec_open2(codec, kind, nullptr) >= 0;
    }

    int Width() const override { return converted->width; }
    int Height() const override { return converted->height; }
    float SecondsPerPicture() const override { return static_cast<float>(1 / av_q2d(stream->avg_frame_rate)); }

    bool ReadPicture(std::uint8_t* pixels) override {
        if (!Decode() || !Convert()) return false;
        const int rowSize = Width() * kBytesPerPixel;
        for (int row = 0; row < Height(); ++row) {
            std::memcpy(pixels + (Height() - 1 - row) * rowSize, converted->data[0] + row * converted->linesize[0],
                        rowSize);
        }
        return true;
    }

private:
    bool Decode() {
        int result = 0;
        while ((result = avcodec_receive_frame(codec, picture)) == AVERROR(EAGAIN)) {
            if (av_read_frame(container, packet) < 0) {
                // No packet asks for the pictures that the codec still holds.
                if (avcodec_send_packet(codec, nullptr) < 0) return false;
            } else if (packet->stream_index == stream->index) {
                avcodec_send_packet(codec, packet);
            }
            av_packet_unref(packet);
        }
        return result >= 0;
    }

    bool Convert() {
        converter = sws_getCachedContext(converter, picture->width, picture->height,
                                         static_cast<AVPixelFormat>(picture->format), Width(), Height(),
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        return converter && sws_scale_frame(converter, converted, picture) >= 0;
    }

    AVFormatContext* container = nullptr;
    const AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* converter = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    /// The converter may write past the end of a row, so it gets rows with room to spare.
    AVFrame* converted = av_frame_alloc();
};

}  // namespace

MovieDecoder* OpenMovieDecoder(const char* file) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>();
    return decoder->Open(file) ? decoder.release() : nullptr;
}

}  // namespace engine
