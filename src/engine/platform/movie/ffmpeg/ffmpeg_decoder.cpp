extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/movie/ffmpeg/mp4_track.h"
#include "engine/platform/movie/movie_decoder.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
/// The converter works on blocks of pixels and may finish a row's last block past its end. A row of whole blocks of
/// this many pixels, more than its widest, ends on a block's end, so such rows can be written straight to the screen's
/// picture.
constexpr int kConverterBlock = 64;

class FfmpegDecoder final : public MovieDecoder {
public:
    ~FfmpegDecoder() override {
        sws_freeContext(converter);
        av_frame_free(&converted);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
    }

    bool Open(const char* path) {
        file.open(path, std::ios::binary | std::ios::ate);
        const auto size = file.tellg();
        if (!file || size <= 0) return false;
        auto found = ReadMp4Track(file, static_cast<std::uint64_t>(size));
        if (!found) return false;
        track = std::move(*found);
        return OpenCodec() && (Width() % kConverterBlock == 0 || MakeRoomyRows());
    }

    int Width() const override { return track.width; }
    int Height() const override { return track.height; }
    float SecondsPerPicture() const override { return static_cast<float>(track.secondsPerPicture); }

    bool ReadPicture(std::uint8_t* pixels) override {
        if (!Decode()) return false;
        const int rowSize = Width() * kBytesPerPixel;
        // The top row goes last, the way the picture is stored.
        if (!converted->data[0]) return Convert(pixels + (Height() - 1) * rowSize, -rowSize);
        if (!Convert(converted->data[0], converted->linesize[0])) return false;
        for (int row = 0; row < Height(); ++row) {
            std::memcpy(pixels + (Height() - 1 - row) * rowSize, converted->data[0] + row * converted->linesize[0],
                        rowSize);
        }
        return true;
    }

private:
    bool OpenCodec() {
        const AVCodec* kind = avcodec_find_decoder(AV_CODEC_ID_H264);
        codec = kind ? avcodec_alloc_context3(kind) : nullptr;
        if (!codec) return false;
        codec->extradata =
            static_cast<std::uint8_t*>(av_mallocz(track.avcConfig.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!codec->extradata) return false;
        std::memcpy(codec->extradata, track.avcConfig.data(), track.avcConfig.size());
        codec->extradata_size = static_cast<int>(track.avcConfig.size());
        codec->width = Width();
        codec->height = Height();
        return avcodec_open2(codec, kind, nullptr) >= 0;
    }

    /// Other widths go through rows with room to spare, since the converter may write past the end of a row.
    bool MakeRoomyRows() {
        converted->format = AV_PIX_FMT_RGBA;
        converted->width = Width();
        converted->height = Height();
        return av_frame_get_buffer(converted, 0) >= 0;
    }

    bool Decode() {
        int result = 0;
        while ((result = avcodec_receive_frame(codec, picture)) == AVERROR(EAGAIN)) {
            if (next == track.samples.size()) {
                // No packet asks for the pictures that the codec still holds.
                if (avcodec_send_packet(codec, nullptr) < 0) return false;
            } else {
                if (!ReadSample(track.samples[next++])) return false;
                avcodec_send_packet(codec, packet);
                av_packet_unref(packet);
            }
        }
        return result >= 0;
    }

    bool ReadSample(const Mp4Track::Sample& sample) {
        if (av_new_packet(packet, static_cast<int>(sample.size)) < 0) return false;
        file.clear();
        file.seekg(static_cast<std::streamoff>(sample.offset));
        return static_cast<bool>(file.read(reinterpret_cast<char*>(packet->data), sample.size));
    }

    bool Convert(std::uint8_t* firstRow, int stride) {
        converter = sws_getCachedContext(converter, picture->width, picture->height,
                                         static_cast<AVPixelFormat>(picture->format), Width(), Height(),
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        std::uint8_t* const planes[4] = {firstRow};
        const int strides[4] = {stride};
        return converter &&
               sws_scale(converter, picture->data, picture->linesize, 0, picture->height, planes, strides) >= 0;
    }

    std::ifstream file;
    Mp4Track track;
    std::size_t next = 0;
    AVCodecContext* codec = nullptr;
    SwsContext* converter = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    AVFrame* converted = av_frame_alloc();
};

}  // namespace

MovieDecoder* OpenMovieDecoder(const char* file) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>();
    return decoder->Open(file) ? decoder.release() : nullptr;
}

}  // namespace engine
