#pragma once

#include <map>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// Holds the nodes of a template, which never wake.
class TemplateAsset final : public Asset {
public:
    static void Describe(Type<TemplateAsset>& type);

    Ref<Node> root;

private:
    void TearDown() override;
};

/// Every asset there is.
struct AssetStore {
    static AssetStore& Get();

    /// Destroys the assets that nothing outside the store leads to; returns whether there were any.
    bool Sweep();

    List<Ref<Asset>> all;
    std::map<std::string, Ref<Asset>, std::less<>> byPath;
};

}  // namespace engine
