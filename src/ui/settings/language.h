#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/static.h"
#include "engine/scene/event.h"

namespace Ruvek {

/// The game's language, which belongs to the save slot. Every query first brings the slot's language into use.
class Language {
public:
    using OnLaguageChangedDelegate = engine::Event<const std::string&>;

    /// Raised by `SwitchLanguage` alone.
    inline static engine::Static<OnLaguageChangedDelegate> OnLanguageChanged;

    /// Switches to the slot's language; a slot without one takes the current.
    static void Init();
    static bool initialised() { return !CurrentLaguage().empty(); }

    static const engine::List<std::string>& GetAllLanguages();
    static engine::List<std::string> GetTermsList();
    static const std::string& CurrentLaguage();
    static const std::string& CurrentLanguageCode();
    /// An empty key gives an empty text.
    static std::string Get(std::string_view key);

    /// Without a name it only records the current language and announces it.
    static void SwitchLanguage(std::string_view language);
    /// For the choosers: goes `places` along the list, around its ends, and records the choice.
    static void Step(int places);
};

/// These mark, for an editor, a text that holds a term's key or a language's name.
struct LanguageKeyProperty {};
struct LanguageProperty {};

}  // namespace Ruvek
