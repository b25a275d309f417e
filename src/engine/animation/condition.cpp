/*
 * Parses the text of a transition's condition into a flat list of tests and evaluates that list
 * against parameter values. Names are resolved to indexes while parsing, so the values passed to
 * `Take` must be in the order of the parameters given to the constructor. "and" binds tighter than
 * "or": a test that `ends` closes one alternative, and the first alternative that holds decides.
 */
#include "engine/animation/condition.h"

#include <fmt/core.h>

#include <sstream>
#include <utility>

#include "engine/animation/track.h"

namespace engine {

int FindParameter(const List<AnimationParameter>& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AnimationParameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

TransitionCondition::TransitionCondition(const Data& text, const List<AnimationParameter>& parameters) {
    // Words are split at whitespace only, so "a > 1" is three words but "a>1" is a single one,
    // taken for a parameter's name.
    std::istringstream stream(text.AsText());
    List<std::string> words;
    for (std::string word; stream >> word;) {
        if (word != "and" && word != "or") {
            words.push_back(word);
            continue;
        }
        tests.push_back(ParseTest(text, std::exchange(words, {}), parameters));
        // "a and b or c" gives a (open), b (ends) and c, which ends by default.
        tests.back().ends = word == "or";
    }
    // Text that is empty or finishes in "and" or "or" leaves no words here, which `ParseTest`
    // rejects.
    tests.push_back(ParseTest(text, words, parameters));
}

TransitionCondition::Test TransitionCondition::ParseTest(const Data& where, List<std::string> words,
                                                         const List<AnimationParameter>& parameters) {
    // In the order of `Relation`.
    static const List<std::string> kSigns{"==", "!=", "<", "<=", ">", ">="};

    // A bare name keeps the defaults, which test for a value other than 0; "not" turns that into
    // equal to 0.
    Test test;
    if (words.Count() == 2 && words[0] == "not") {
        test.relation = Relation::Equal;
        words.RemoveAt(0);
    } else if (words.Count() == 3 && kSigns.Contains(words[1])) {
        test.relation = static_cast<Relation>(kSigns.IndexOf(words[1]));
        test.operand = ScalarAt(where, words[2]).AsFloat();
    } else if (words.Count() != 1) {
        throw ContentError(where, R"(expected tests like "a", "not a" or "a > 1", joined by "and" and "or")");
    }
    test.parameter = FindParameter(parameters, words[0]);
    if (test.parameter < 0) throw ContentError(where, fmt::format("no parameter is named \"{}\"", words[0]));
    // Only a test that a set trigger satisfies uses it up: "hit" does, as 1 != 0, while "not hit"
    // does not.
    test.usesTrigger = parameters[test.parameter].isTrigger && test.Holds(1);
    return test;
}

bool TransitionCondition::Test::Holds(float value) const {
    switch (relation) {
        case Relation::Equal: return value == operand;
        case Relation::Unequal: return value != operand;
        case Relation::Below: return value < operand;
        case Relation::AtMost: return value <= operand;
        case Relation::Above: return value > operand;
        case Relation::AtLeast: return value >= operand;
    }
    return false;
}

bool TransitionCondition::Take(std::span<const Test> tests, List<float>& values, bool needsTrigger) {
    // Without tests there is no trigger to hold through.
    if (tests.empty()) return !needsTrigger;
    for (auto first = tests.begin(); first != tests.end();) {
        // The search relies on the last test having `ends` set; otherwise `std::next` would step
        // past the end.
        const auto end = std::next(std::ranges::find(first, tests.end(), true, &Test::ends));
        const std::span<const Test> alternative(first, end);
        first = end;
        if (needsTrigger && std::ranges::none_of(alternative, &Test::usesTrigger)) continue;
        if (!std::ranges::all_of(alternative, [&](const Test& test) { return test.Holds(values[test.parameter]); })) {
            continue;
        }
        // Triggers of other alternatives stay set: with "hit or jump" and both fired, only "hit"
        // is cleared.
        for (const Test& test : alternative) {
            if (test.usesTrigger) values[test.parameter] = 0;
        }
        return true;
    }
    return false;
}

}  // namespace engine
