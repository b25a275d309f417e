#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/data.h"

namespace engine {

class Reader;

/// Fills the asset store from content files. Game code goes through `Assets` and `Resources`.
class AssetLoader {
public:
    /// The asset that content means by `path`, or the root node of that template. `fromFile` is what ".#name" is
    /// looked up in. Throws when there is none.
    static Object& Load(std::string_view path, std::string_view fromFile = {});
    /// Likewise, for a file's exact path.
    static Object& LoadFile(const std::string& file);
    /// An asset written out in the place where it is used. It may refer to the nodes that `reader` can reach.
    static Asset& LoadInline(const Data& data, Reader reader);
    /// The class that decodes such files, or null.
    static const TypeInfo* TypeForFile(std::string_view file);

private:
    static Asset& Enlist(const TypeInfo& type, const std::string& path, std::string name);
    static Asset& LoadDataAsset(const std::string& file, const Data& document);
    static Asset& LoadTemplate(const std::string& file);
    static Asset& Decode(const std::string& file);
};

}  // namespace engine
