/*
 * Gathers the noted words in one static string, a space between them, and empties it when they are
 * taken.
 */
#include "support/tally.h"

#include "engine/content/type.h"

namespace {
engine::Static<std::string> words;
}

RUVEK_REGISTER(Tally);

void Tally::Describe(engine::Type<Tally>& type) {
    type.Operation("Note", &Tally::Note);
}

void Tally::Note(const std::string& word) {
    *words += words->empty() ? word : ' ' + word;
}

std::string Tally::Take() {
    return std::exchange(*words, {});
}
