#pragma once

#include <map>
#include <string>

#include "engine/base/list.h"

namespace engine {

struct Data;

/// The languages and terms as the content files give them.
struct TermTable {
    struct Term {
        /// One for each language; empty where it has none.
        List<std::string> texts;
        std::string_view file;
        int line = 0;
    };

    /// Reads the files. What is wrong in them is logged and left out, but there is always one language.
    TermTable();

    List<std::string> languages;
    List<std::string> codes;
    std::map<std::string, Term, std::less<>> terms;

private:
    void AddLanguage(const Data& entry);
    void AddTerm(const Data& entry);
};

}  // namespace engine
