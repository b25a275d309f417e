/*
 * Turns the layer names and numbers found in content into layer indices and masks. Names are
 * looked up in a table built from layers.yaml, and numbers are checked against the same range as
 * the table's own entries.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/base/static.h"
#include "engine/content/documents.h"

namespace engine {
namespace {

int ReadNumber(const Data& data) {
    const int layer = data.AsInt();
    if (layer < 0 || layer >= kLayerCount) throw ContentError(data, "layers go from 0 to 31");
    return layer;
}

struct LayerNames {
    LayerNames() {
        const auto document = Documents::Get("layers.yaml");
        for (const Data& entry : document->AsMap()) numbers[entry.key] = ReadNumber(entry);
    }
    // `std::less<>` lets FindLayer search with a string_view without building a string.
    std::map<std::string, int, std::less<>> numbers;
};
Static<LayerNames> names;

}  // namespace

int FindLayer(std::string_view name) {
    const auto found = names->numbers.find(name);
    return found == names->numbers.end() ? -1 : found->second;
}

int ReadLayer(const Data& data) {
    // The first character decides, so a name that starts with a digit could not be looked up here.
    if (std::isdigit(static_cast<unsigned char>(data.AsText()[0]))) return ReadNumber(data);
    const int layer = FindLayer(data.text);
    if (layer < 0) throw ContentError(data, fmt::format("layers.yaml has no layer '{}'", data.text));
    return layer;
}

void LayerMask::Read(const Data& data, Reader& reader) {
    if (data.IsMap()) {
        data.AllowOnly({"except"});
        // Reads the inner value into this same mask, then flips it: `{except: [0, 2]}` first gives
        // 0x5, then 0xFFFFFFFA.
        Read(data.Require("except"), reader);
        bits = ~bits;
    } else if (data.IsScalar()) {
        *this = data.text == "all" ? All() : Of(ReadLayer(data));
    } else {
        bits = 0;
        for (const Data& layer : data.AsList()) bits |= Of(ReadLayer(layer)).bits;
    }
}

}  // namespace engine
