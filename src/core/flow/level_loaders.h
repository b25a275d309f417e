#pragma once

#include "engine/scene/component.h"

// For scenes that stand alone: a load here replaces every loaded scene.
namespace Ruvek {

class LevelLoader : public engine::Component {
public:
    static void Describe(engine::Type<LevelLoader>& type);

    void LoadLevel(const std::string& name);
};

class LoadLevelOnLoad : public engine::Component {
public:
    static void Describe(engine::Type<LoadLevelOnLoad>& type);

    void OnWake() override;

    std::string level;
};

class LevelInitializer : public engine::Component {
public:
    static void Describe(engine::Type<LevelInitializer>&) {}

    void OnWake() override;
};

}  // namespace Ruvek
