/*
 * Dresses the bones of a cut-out figure once, when the component wakes. Bones are found afresh on
 * each lookup, as the picture drawers below the node, so there is no cached list to keep in step
 * with the tree. The same lookup serves the content check, which reports a misspelt bone before
 * the figure is used.
 */
#include "engine/animation/skeleton.h"

#include <fmt/core.h>

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"

namespace engine {

RUVEK_REGISTER(Skeleton);

void Skeleton::Describe(Type<Skeleton>& type) {
    type.Property("mirrored", &Skeleton::IsMirrored, &Skeleton::SetMirrored)
        .Field("material", &Skeleton::material)
        .Field("sortingLayer", &Skeleton::sortingLayer)
        .Field("sortingOrder", &Skeleton::sortingOrder)
        .Field("pictures", &Skeleton::pictures)
        .Field("tints", &Skeleton::tints)
        .Order(kEngineOrder);
}

void Skeleton::SetMirrored(bool mirrored) {
    // Flips only the sign of x, so a scale of 2 becomes -2 and the size is kept. Without the test,
    // a second call with the same value would turn the figure back.
    if (mirrored != IsMirrored()) GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

void Skeleton::OnWake() {
    for (const Ref<PictureDrawer>& bone : GetNode().FindAllBelow<PictureDrawer>(Search::All)) {
        // A material set on the bone itself wins, unlike the sorting, which is overwritten.
        if (!bone->material) bone->material = material;
        bone->sortingLayer = sortingLayer;
        bone->sortingOrder = sortingOrder;
    }
    // Keys come in sorted order, so a bone matched by both its name and its tag keeps the picture
    // of the later key: with "arm" and "left", an "arm" tagged "left" ends with that of "left".
    for (const auto& [key, picture] : pictures) {
        for (const Ref<PictureDrawer>& bone : BonesCalled(key)) bone->picture = picture;
    }
    for (const auto& [key, tint] : tints) {
        for (const Ref<PictureDrawer>& bone : BonesCalled(key)) bone->color = tint;
    }
}

void Skeleton::CheckContent() {
    // The bones found are dropped; the call is made for its throw.
    for (const auto& entry : pictures) BonesCalled(entry.first);
    for (const auto& entry : tints) BonesCalled(entry.first);
}

List<Ref<PictureDrawer>> Skeleton::BonesCalled(const std::string& nameOrTag) const {
    List<Ref<PictureDrawer>> bones = GetNode().FindAllBelow<PictureDrawer>(Search::All);
    std::erase_if(bones,
                  [&](const auto& bone) { return bone->Name() != nameOrTag && bone->GetNode().tag != nameOrTag; });
    if (bones.empty()) throw std::runtime_error(fmt::format("no bone with a picture is called \"{}\"", nameOrTag));
    return bones;
}

}  // namespace engine
