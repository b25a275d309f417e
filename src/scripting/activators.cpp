/*
 * Switches scene nodes on or off, or destroys them, by a condition tested as the component wakes.
 * The conditions are the language, the game type, the date and the device. Three of the components
 * pass their node lists through one helper that skips empty entries, while the regional one
 * destroys what it does not keep. Nothing here tests a condition again later.
 */
#include "scripting/activators.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/localisation/translations.h"

namespace Ruvek {
namespace {

void SetAllActive(const engine::List<engine::Ref<engine::Node>>& nodes, bool active) {
    for (const auto& node : nodes) {
        if (node) node->SetActive(active);
    }
}

void Discard(const engine::Ref<engine::Node>& node) {
    // Switched off first, so the node is already inactive even if its destruction takes effect
    // later.
    if (node) node->SetActive(false);
    engine::Destroy(node);
}

}  // namespace

RUVEK_REGISTER(DisableForSpecialBuild);
RUVEK_REGISTER(DisableOnGameType);
RUVEK_REGISTER(EnableOnDate);
RUVEK_REGISTER(EnableOnDevicePlatform);

void DisableForSpecialBuild::Describe(engine::Type<DisableForSpecialBuild>& type) {
    type.Field("m_WorldWideBuildObject", &DisableForSpecialBuild::m_WorldWideBuildObject)
        .Field("m_ChineBuildObject", &DisableForSpecialBuild::m_ChineBuildObject)
        .Field("m_TraditionalChineBuildObject", &DisableForSpecialBuild::m_TraditionalChineBuildObject)
        .Field("m_JapaneseObject", &DisableForSpecialBuild::m_JapaneseObject);
}

void DisableOnGameType::Describe(engine::Type<DisableOnGameType>& type) {
    type.Field("gameType", &DisableOnGameType::gameType)
        .Field("enableGO", &DisableOnGameType::enableGO)
        .Field("disableGO", &DisableOnGameType::disableGO)
        .Field("OnActivate", &DisableOnGameType::OnActivate);
}

void EnableOnDate::Describe(engine::Type<EnableOnDate>& type) {
    type.Field("isMartinLutherKing", &EnableOnDate::isMartinLutherKing)
        .Field("isValentine", &EnableOnDate::isValentine)
        .Field("isSaintPatrick", &EnableOnDate::isSaintPatrick)
        .Field("isEaster", &EnableOnDate::isEaster)
        .Field("isHalloween", &EnableOnDate::isHalloween)
        .Field("isThanksGivings", &EnableOnDate::isThanksGivings)
        .Field("isIndependeceDay", &EnableOnDate::isIndependeceDay)
        .Field("isBlackFriday", &EnableOnDate::isBlackFriday)
        .Field("isChristmas", &EnableOnDate::isChristmas)
        .Field("isNewYear", &EnableOnDate::isNewYear)
        .Field("targets", &EnableOnDate::targets)
        .Operation("Enable", &EnableOnDate::Enable);
}

void EnableOnDevicePlatform::Describe(engine::Type<EnableOnDevicePlatform>& type) {
    type.Field("deviceMask", &EnableOnDevicePlatform::deviceMask)
        .Field("targets", &EnableOnDevicePlatform::targets)
        .Field("invertTargets", &EnableOnDevicePlatform::invertTargets)
        .Operation("Enable", &EnableOnDevicePlatform::Enable);
}

void DisableForSpecialBuild::OnWake() {
    Discard(m_ChineBuildObject);
    Discard(m_TraditionalChineBuildObject);
    // Without a Japanese object the worldwide one stays in every language. With one, Japanese
    // drops the worldwide object and any other language drops the Japanese one, so just one of the
    // two is left.
    if (m_JapaneseObject)
        Discard(engine::Translations::CurrentLanguage() == "Japanese" ? m_WorldWideBuildObject : m_JapaneseObject);
}

void DisableOnGameType::OnWake() {
    // The game type is compared only at this moment, so it has to be settled before the component
    // wakes.
    if (gameType != *SceneManager::gameType) return;
    SetAllActive(enableGO, true);
    // Runs second, so a node in both lists ends up off. The event comes last and its listeners
    // find the nodes already switched.
    SetAllActive(disableGO, false);
    OnActivate();
}

// Also registered as an operation, so a later call can replace the state chosen on waking.
void EnableOnDate::Enable(bool value) {
    SetAllActive(targets, value);
}

void EnableOnDate::OnWake() {
    // One match is enough: with isEaster and isChristmas ticked, the targets show on either. With
    // nothing ticked the result is false and they are hidden. The date check of an unticked
    // holiday is not called.
    Enable((isMartinLutherKing && SaveManager::isMartinLutherKing()) || (isValentine && SaveManager::isValentine()) ||
           (isSaintPatrick && SaveManager::isSaintPatrick()) || (isEaster && SaveManager::isEaster()) ||
           (isHalloween && SaveManager::isHalloween()) || (isThanksGivings && SaveManager::isThanksGivings()) ||
           (isIndependeceDay && SaveManager::isIndependeceDay()) || (isBlackFriday && SaveManager::isBlackFriday()) ||
           (isChristmas && SaveManager::isChristmas()) || (isNewYear && SaveManager::isNewYear()));
}

void EnableOnDevicePlatform::Enable(bool value) {
    SetAllActive(targets, value);
    // Written after the targets, so a node in both lists ends with the inverted state.
    SetAllActive(invertTargets, !value);
}

void EnableOnDevicePlatform::OnWake() {
    Enable(DevicePlatformUtils::Contains(deviceMask, DevicePlatformUtils::platform()));
}

}  // namespace Ruvek
