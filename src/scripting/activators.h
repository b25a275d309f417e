#pragma once

#include "core/flow/scene_manager.h"
#include "engine/scene/component.h"
#include "ui/device/device_platform.h"

namespace Ruvek {

// Each of these switches nodes once, when it wakes, by something that holds for the whole play of a scene.

/// Keeps the one regional version of a thing that this edition and language show.
class DisableForSpecialBuild : public engine::Component {
public:
    static void Describe(engine::Type<DisableForSpecialBuild>& type);

    void OnWake() override;

    engine::Ref<engine::Node> m_WorldWideBuildObject;
    engine::Ref<engine::Node> m_ChineBuildObject;
    engine::Ref<engine::Node> m_TraditionalChineBuildObject;
    engine::Ref<engine::Node> m_JapaneseObject;
};

/// Acts in one game type, and leaves all as it is in the other.
class DisableOnGameType : public engine::Component {
public:
    static void Describe(engine::Type<DisableOnGameType>& type);

    void OnWake() override;

    SceneManager::GameType gameType = SceneManager::GameType::STANDARD;
    engine::List<engine::Ref<engine::Node>> enableGO;
    engine::List<engine::Ref<engine::Node>> disableGO;
    engine::Event<> OnActivate;
};

/// Shows its targets on the chosen holidays, and hides them on all other days.
class EnableOnDate : public engine::Component {
public:
    static void Describe(engine::Type<EnableOnDate>& type);

    void Enable(bool value);

    void OnWake() override;

    bool isMartinLutherKing = false;
    bool isValentine = false;
    bool isSaintPatrick = false;
    bool isEaster = false;
    bool isHalloween = false;
    bool isThanksGivings = false;
    bool isIndependeceDay = false;
    bool isBlackFriday = false;
    bool isChristmas = false;
    bool isNewYear = false;
    engine::List<engine::Ref<engine::Node>> targets;
};

/// Shows `targets` on the platforms of its mask, and `invertTargets` on the others.
class EnableOnDevicePlatform : public engine::Component {
public:
    static void Describe(engine::Type<EnableOnDevicePlatform>& type);

    void Enable(bool value);

    void OnWake() override;

    DevicePlatform deviceMask{};
    engine::List<engine::Ref<engine::Node>> targets;
    engine::List<engine::Ref<engine::Node>> invertTargets;
};

}  // namespace Ruvek
