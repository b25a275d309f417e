/*
 * Gives each text a function, so that callers name a text in code and its key is written in one
 * place. The nested structs hold no data and only group these functions; their calls to `Get`
 * resolve to the enclosing class's. Each result is a separate string, so a caller that keeps one
 * keeps the old wording after a change of language.
 */
#pragma once

#include <string>
#include <string_view>

namespace Ruvek {

/// The texts that code puts on screen, in the current language. Each is looked up anew on every call.
class ScriptLocalization {
public:
    /// None of the game's languages is written from right to left, so the last two arguments change no text.
    static std::string Get(std::string_view Term, bool FixForRTL = false, int maxLineLengthForRTL = 0);

    // The compiler does not check the keys, so renaming a function leaves its key as it was.
    struct POPUP {
        static std::string NO_INTERNET_CONNECTION() { return Get("POPUP/NO_INTERNET_CONNECTION"); }
    };

    struct UI {
        static std::string LANGUAGE() { return Get("UI/LANGUAGE"); }
    };

    // The underscore in the struct's name answers to a slash in the key, here `UI/FACEBOOK/`.
    struct UI_FACEBOOK {
        static std::string INFO() { return Get("UI/FACEBOOK/INFO"); }
    };

    // Two separate terms; nothing here picks between them by a count.
    struct UI_HINTS {
        static std::string HINT_BULB() { return Get("UI/HINTS/HINT_BULB"); }
        static std::string HINT_BULBS() { return Get("UI/HINTS/HINT_BULBS"); }
    };

    struct UI_MENU {
        static std::string ARE_YOU_SURE() { return Get("UI/MENU/ARE_YOU_SURE"); }
        static std::string ARE_YOU_SURE_CHALLENGE() { return Get("UI/MENU/ARE_YOU_SURE_CHALLENGE"); }
    };

    // Shares a function name with `UI_MENU` but looks up another key, so the struct's name matters
    // in a call.
    struct UI_QUIT {
        static std::string ARE_YOU_SURE() { return Get("UI/QUIT/ARE_YOU_SURE"); }
    };

    struct UI_STATS {
        static std::string ACHIEVEMENTS() { return Get("UI/STATS/ACHIEVEMENTS"); }
        static std::string STATS() { return Get("UI/STATS/STATS"); }
        static std::string ALL_BONES() { return Get("UI/STATS/ALL_BONES"); }
        static std::string ALL_BULBS() { return Get("UI/STATS/ALL_BULBS"); }
        static std::string ALL_SKINS() { return Get("UI/STATS/ALL_SKINS"); }
        static std::string BONES() { return Get("UI/STATS/BONES"); }
        static std::string BULBS() { return Get("UI/STATS/BULBS"); }
        static std::string SKINS() { return Get("UI/STATS/SKINS"); }
        static std::string LEVEL_FOREST() { return Get("UI/STATS/LEVEL_FOREST"); }
        static std::string LEVEL_OCEAN() { return Get("UI/STATS/LEVEL_OCEAN"); }
        static std::string LEVEL_FAIRYTALE() { return Get("UI/STATS/LEVEL_FAIRYTALE"); }
        static std::string LEVEL_ELECTRICITY() { return Get("UI/STATS/LEVEL_ELECTRICITY"); }
        static std::string LEVEL_CASTLE() { return Get("UI/STATS/LEVEL_CASTLE"); }
        static std::string LEVEL_FACTORY() { return Get("UI/STATS/LEVEL_FACTORY"); }
        static std::string LEVEL_MARS() { return Get("UI/STATS/LEVEL_MARS"); }
    };
};

}  // namespace Ruvek
