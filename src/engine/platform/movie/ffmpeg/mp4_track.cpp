#include "engine/platform/movie/ffmpeg/mp4_track.h"

#include <initializer_list>
#include <string_view>

namespace engine {
namespace {

// Bounds far above any movie of ours, so that a damaged count cannot make us read or keep gigabytes.
constexpr std::uint64_t kMostIndexBytes = 16 << 20;
constexpr std::uint32_t kMostPictureBytes = 16 << 20;
constexpr std::uint32_t kMostPictures = 1 << 20;
constexpr int kMostSide = 4096;

/// Big-endian numbers read in turn from a box. Reading past its end fails the reader for good, and gives zeros.
class Fields {
public:
    explicit Fields(std::string_view bytes) : bytes(bytes) {}

    std::uint64_t Read(std::size_t size) {
        if (!Has(size)) {
            failed = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at++]);
        return value;
    }
    std::uint32_t U16() { return static_cast<std::uint32_t>(Read(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Read(4)); }

    void Skip(std::size_t size) {
        failed = failed || !Has(size);
        if (!failed) at += size;
    }
    /// Whether `count` records of `size` bytes follow, before anyone makes room for them.
    bool Holds(std::uint64_t count, std::size_t size) const { return !failed && count <= (bytes.size() - at) / size; }
    std::string_view Rest() const { return failed ? std::string_view() : bytes.substr(at); }
    bool Failed() const { return failed; }

private:
    bool Has(std::size_t size) const { return !failed && bytes.size() - at >= size; }

    std::string_view bytes;
    std::size_t at = 0;
    bool failed = false;
};

/// The header of a box: a 32-bit size, or 1 and a 64-bit one after the type, or 0 for "to the end".
struct BoxHeader {
    std::string_view type;
    std::uint64_t headerSize = 8;
    std::uint64_t size = 0;
};

/// Null when the box does not fit in the `room` bytes left.
std::optional<BoxHeader> ReadHeader(std::string_view bytes, std::uint64_t room) {
    Fields fields(bytes);
    BoxHeader header{.size = fields.U32()};
    fields.Skip(4);
    if (header.size == 1) {
        header.size = fields.Read(8);
        header.headerSize = 16;
    } else if (header.size == 0) {
        header.size = room;
    }
    if (fields.Failed() || header.size < header.headerSize || header.size > room) return std::nullopt;
    header.type = bytes.substr(4, 4);
    return header;
}

/// The body of the first box of `type` among those that fill `bytes`; null when absent or when a box before it does
/// not fit.
std::optional<std::string_view> Child(std::string_view bytes, std::string_view type) {
    while (!bytes.empty()) {
        const auto header = ReadHeader(bytes, bytes.size());
        if (!header) return std::nullopt;
        if (header->type == type) return bytes.substr(header->headerSize, header->size - header->headerSize);
        bytes.remove_prefix(header->size);
    }
    return std::nullopt;
}

std::optional<std::string_view> Descendant(std::string_view bytes, std::initializer_list<std::string_view> path) {
    std::optional<std::string_view> box = bytes;
    for (const std::string_view type : path) {
        if (box) box = Child(*box, type);
    }
    return box;
}

/// A box that starts with a version and flags, past those.
Fields FullBox(std::string_view body) {
    Fields fields(body);
    fields.Skip(4);
    return fields;
}

bool IsVideo(std::string_view media) {
    const auto handler = Child(media, "hdlr");
    if (!handler) return false;
    Fields fields = FullBox(*handler);
    fields.Skip(4);
    return fields.U32() == 0x76696465;  // "vide"
}

/// The picture size and the decoder's setup, from the track's first sample description.
bool ReadDescription(std::string_view table, Mp4Track& track) {
    Fields description = FullBox(table);
    if (description.U32() == 0) return false;
    const std::string_view entries = description.Rest();
    const auto entry = ReadHeader(entries, entries.size());
    if (!entry || (entry->type != "avc1" && entry->type != "avc3")) return false;
    Fields fields(entries.substr(entry->headerSize, entry->size - entry->headerSize));
    fields.Skip(24);  // Reserved bytes and the reference to the data.
    track.width = static_cast<int>(fields.U16());
    track.height = static_cast<int>(fields.U16());
    fields.Skip(50);  // Resolution, frame count, compressor name, depth.
    const auto config = Child(fields.Rest(), "avcC");
    if (fields.Failed() || !config || config->empty()) return false;
    track.avcConfig = *config;
    return track.width > 0 && track.height > 0 && track.width <= kMostSide && track.height <= kMostSide;
}

/// The average time of a picture, from the sample times and the media's clock.
bool ReadTiming(std::string_view media, std::string_view table, Mp4Track& track) {
    const auto header = Child(media, "mdhd");
    if (!header) return false;
    Fields clock(*header);
    const bool wide = clock.Read(1) == 1;
    clock.Skip(3 + (wide ? 16 : 8));  // Flags, creation and change times.
    const std::uint32_t timescale = clock.U32();

    Fields times = FullBox(table);
    const std::uint32_t entries = times.U32();
    if (!times.Holds(entries, 8)) return false;
    std::uint64_t pictures = 0, duration = 0;
    for (std::uint32_t i = 0; i < entries && pictures <= kMostPictures; ++i) {
        const std::uint64_t count = times.U32();
        pictures += count;
        duration += count * times.U32();  // Cannot overflow while the pictures stay few.
    }
    if (clock.Failed() || timescale == 0 || pictures == 0 || pictures > kMostPictures || duration == 0) return false;
    track.secondsPerPicture = static_cast<double>(duration) / (static_cast<double>(pictures) * timescale);
    return true;
}

std::vector<std::uint32_t> ReadSizes(std::string_view table) {
    Fields fields = FullBox(table);
    const std::uint32_t uniform = fields.U32();
    const std::uint32_t count = fields.U32();
    if (count > kMostPictures || (uniform == 0 && !fields.Holds(count, 4))) return {};
    std::vector<std::uint32_t> sizes(count, uniform);
    if (uniform == 0) {
        for (std::uint32_t& size : sizes) size = fields.U32();
    }
    return fields.Failed() ? std::vector<std::uint32_t>() : sizes;
}

std::vector<std::uint64_t> ReadChunkOffsets(std::string_view table, std::size_t offsetSize) {
    Fields fields = FullBox(table);
    const std::uint32_t count = fields.U32();
    if (!fields.Holds(count, offsetSize)) return {};
    std::vector<std::uint64_t> offsets(count);
    for (std::uint64_t& offset : offsets) offset = fields.Read(offsetSize);
    return offsets;
}

/// Where each sample lies: chunks hold runs of them back to back, and the sample-to-chunk table says how many each
/// chunk holds, from the chunk that each of its entries names on.
bool PlaceSamples(std::string_view samplesInChunks, const std::vector<std::uint32_t>& sizes,
                  const std::vector<std::uint64_t>& chunks, std::uint64_t fileSize, Mp4Track& track) {
    struct Run {
        std::uint32_t firstChunk, samples;
    };
    Fields fields = FullBox(samplesInChunks);
    const std::uint32_t entries = fields.U32();
    if (entries == 0 || !fields.Holds(entries, 12)) return false;
    std::vector<Run> runs(entries);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i] = {fields.U32(), fields.U32()};
        fields.Skip(4);  // The sample description, which is always the first.
        const bool inOrder = i == 0 ? runs[i].firstChunk == 1 : runs[i].firstChunk > runs[i - 1].firstChunk;
        if (!inOrder || runs[i].samples == 0) return false;
    }

    track.samples.reserve(sizes.size());
    std::size_t run = 0;
    for (std::uint64_t chunk = 0; chunk < chunks.size() && track.samples.size() < sizes.size(); ++chunk) {
        while (run + 1 < runs.size() && runs[run + 1].firstChunk <= chunk + 1) ++run;
        std::uint64_t offset = chunks[chunk];
        for (std::uint32_t i = 0; i < runs[run].samples && track.samples.size() < sizes.size(); ++i) {
            const std::uint32_t size = sizes[track.samples.size()];
            if (size == 0 || size > kMostPictureBytes || offset > fileSize || size > fileSize - offset) return false;
            track.samples.push_back({offset, size});
            offset += size;
        }
    }
    return !sizes.empty() && track.samples.size() == sizes.size();
}

std::optional<Mp4Track> ReadTrack(std::string_view box, std::uint64_t fileSize) {
    const auto media = Child(box, "mdia");
    if (!media || !IsVideo(*media)) return std::nullopt;
    const auto table = Descendant(*media, {"minf", "stbl"});
    if (!table) return std::nullopt;
    const auto description = Child(*table, "stsd"), times = Child(*table, "stts"), sizes = Child(*table, "stsz"),
               runs = Child(*table, "stsc"), offsets32 = Child(*table, "stco"), offsets64 = Child(*table, "co64");
    if (!description || !times || !sizes || !runs || (!offsets32 && !offsets64)) return std::nullopt;

    Mp4Track track;
    const auto chunks = offsets32 ? ReadChunkOffsets(*offsets32, 4) : ReadChunkOffsets(*offsets64, 8);
    if (!ReadDescription(*description, track) || !ReadTiming(*media, *times, track) ||
        !PlaceSamples(*runs, ReadSizes(*sizes), chunks, fileSize, track))
        return std::nullopt;
    return track;
}

/// The body of the file's movie box, which indexes its samples.
std::optional<std::string> ReadIndex(std::istream& file, std::uint64_t fileSize) {
    std::uint64_t offset = 0;
    while (offset < fileSize) {
        std::string header(16, '\0');
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(header.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(16, fileSize - offset)));
        header.resize(static_cast<std::size_t>(file.gcount()));
        const auto box = ReadHeader(header, fileSize - offset);
        if (!box) return std::nullopt;
        if (box->type == "moov") {
            const std::uint64_t size = box->size - box->headerSize;
            if (size > kMostIndexBytes) return std::nullopt;
            std::string body(size, '\0');
            file.seekg(static_cast<std::streamoff>(offset + box->headerSize));
            if (!file.read(body.data(), static_cast<std::streamsize>(size))) return std::nullopt;
            return body;
        }
        offset += box->size;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Mp4Track> ReadMp4Track(std::istream& file, std::uint64_t fileSize) {
    const auto index = ReadIndex(file, fileSize);
    if (!index) return std::nullopt;
    std::string_view boxes = *index;
    while (const auto header = ReadHeader(boxes, boxes.size())) {
        if (header->type == "trak") {
            if (auto track = ReadTrack(boxes.substr(header->headerSize, header->size - header->headerSize), fileSize))
                return track;
        }
        boxes.remove_prefix(header->size);
    }
    return std::nullopt;
}

}  // namespace engine
