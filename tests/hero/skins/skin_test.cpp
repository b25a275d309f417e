/*
 * Checks that the hero changes its looks with the chosen skin while its place and its movement
 * carry on. A skin arrives here in three ways: by a selection in SaveManager, by a direct
 * ChangeSkin() call and by a SkinTrigger. The results are read from the nodes below the hero and
 * from the material that its renderer shares.
 */
#include "engine/animation/skeleton.h"
#include "engine/content/assets.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"
#include "hero/dog_test.h"
#include "hero/rvk_renderer.h"
#include "hero/skins/skin_asset.h"
#include "hero/skins/skin_trigger.h"

namespace Ruvek {
namespace {

TEST_F(DogTest, WearsTheSelectedSkinWhileItsRendererIsEnabled) {
    SaveManager::SelectSkin("skin-explorer");
    Play();
    EXPECT_EQ(On<engine::PictureDrawer>("Hat")->picture->Name(), "explorer_hat");

    // Taken from the old skeleton's node, to be compared with that of the skeleton which replaces
    // it.
    const engine::Vec3 place = dog->skeletonAnimator->GetNode().LocalPosition();
    SaveManager::SelectSkin("");
    Hold(1, 0.3f);
    EXPECT_FALSE(On<engine::PictureDrawer>("Hat")->picture);
    // The old skeleton must be gone, not just covered by the new one.
    EXPECT_EQ(hero->GetNode().FindAllBelow<engine::Skeleton>().Count(), 1);
    EXPECT_EQ(dog->skeletonAnimator->GetNode().LocalPosition(), place);
    EXPECT_EQ(State(), "walk");

    hero->rvkRenderer->SetEnabled(false);
    SaveManager::SelectSkin("skin-prince");
    // A selection made while the renderer is off changes nothing yet; enabling it has to catch up.
    EXPECT_EQ(dog->skeletonAnimator->Name(), "Ruvek");
    hero->rvkRenderer->SetEnabled(true);
    EXPECT_EQ(dog->skeletonAnimator->Name(), "Prince");
}

TEST_F(DogTest, ASkinsTextureLeavesTheSharedMaterialWithTheHero) {
    WriteFile("skins/dotted.yaml",
              "{asset: SkinAsset, prefab: Resources/Skins/Ruvek.object, texture: Art/Resources/AppleTV/Pointer.png}");
    Play();
    // Fetched before the hero is destroyed, since the renderer cannot be asked for it afterwards.
    const engine::Ref<engine::Material> material = hero->rvkRenderer->sharedMaterial();
    hero->rvkRenderer->ChangeSkin(engine::Assets::Load<SkinAsset>("skins/dotted"));
    EXPECT_EQ(material->MainTexture()->Name(), "Pointer");
    engine::DestroyNow(hero->GetNode());
    // The material outlives the hero, so a texture left on it would show on whatever uses it next.
    EXPECT_EQ(material->MainTexture()->Name(), "Paper");
}

TEST_F(DogTest, PutsOnTheSkinThatItCollects) {
    Play("  - {name: Parcel, components: {Collectible: {collectibleAsset: skins/winter}, SkinTrigger: {}}}");
    On<SkinTrigger>("Parcel")->TriggerSkinCollectible();
    RunFrames();
    EXPECT_EQ(SaveManager::selectedSkin(), "skin-winter");
    EXPECT_EQ(On<engine::PictureDrawer>("Collar")->picture->Name(), "scarf");
    EXPECT_EQ(hero->GetNode().FindAllBelow<engine::Skeleton>().Count(), 1);
}

}  // namespace
}  // namespace Ruvek
