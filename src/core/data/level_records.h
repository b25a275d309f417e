#pragma once

#include "core/data/guid_asset.h"

namespace engine {
class Picture;
}  // namespace engine

namespace Ruvek {

class LevelAsset;

enum class CheckpointType { DEFAULT, BEGINNING, ENDING };

class CheckpointAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<CheckpointAsset>& type);

    engine::Ref<LevelAsset> level;
    CheckpointType type = CheckpointType::DEFAULT;
    /// Which of the level's part scenes to load when starting here; -1 for its main scene.
    int part = -1;
};

class BoneAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<BoneAsset>& type);

    engine::Ref<LevelAsset> level;
};

/// A light bulb, which pays for a hint.
class BulbAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<BulbAsset>& type);

    engine::Ref<LevelAsset> level;
};

class HintAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<HintAsset>& type);

    engine::Ref<LevelAsset> level;
    /// The pages that explain the puzzle.
    engine::List<engine::Ref<engine::Picture>> hints;
};

/// A level's achievement ids. An empty one means that the level has no such achievement.
class LevelAchievementsAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<LevelAchievementsAsset>& type);

    engine::Ref<LevelAsset> level;
    std::string completedLevel;
    std::string collectedAllBulbs;
    std::string collectedAllBones;
    std::string collectedAll;
};

/// The pictures of a level's checkpoint buttons, loaded only while its page shows.
class CheckpointThumbnails : public engine::Asset {
public:
    static void Describe(engine::Type<CheckpointThumbnails>& type);

    /// Empty when there is none for that checkpoint.
    engine::Ref<engine::Picture> Find(const CheckpointAsset& checkpoint) const;

    /// Each is named after its checkpoint's asset.
    engine::List<engine::Ref<engine::Picture>> checkpointThumbnails;
    engine::Ref<engine::Picture> ringGraphics;
};

}  // namespace Ruvek
