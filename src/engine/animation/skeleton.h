#pragma once

#include <map>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Picture;
class PictureDrawer;

/// A figure cut from pictures. Its bones are the nodes below it, painted in the order of the tree and moved by an
/// `Animator` like any others. When it wakes it dresses them in its material, sorting, pictures and tints.
class Skeleton : public Component {
public:
    static void Describe(Type<Skeleton>& type);

    bool IsMirrored() const { return GetNode().LocalScale().x < 0; }
    /// Turns the figure to face the other way, about its node.
    void SetMirrored(bool mirrored);

    void OnWake() override;
    void CheckContent() override;

    /// Shared by all the bones, so that one colour fades the whole figure.
    Ref<Material> material;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Both by the name or the tag of the bones that they are for.
    std::map<std::string, Ref<Picture>> pictures;
    std::map<std::string, Color> tints;

private:
    /// Throws when there is none.
    List<Ref<PictureDrawer>> BonesCalled(const std::string& nameOrTag) const;
};

}  // namespace engine
