#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lets a test see which events were raised: bind them to `{call: Tally.Note, with: word}`.
class Tally {
public:
    static void Describe(engine::Type<Tally>& type);

    static void Note(const std::string& word);
    /// The words noted since the last call, joined by spaces.
    static std::string Take();
};
