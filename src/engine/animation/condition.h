#pragma once

#include <span>
#include <string>

#include "engine/base/list.h"
#include "engine/content/data.h"

namespace engine {

/// A value that code sets and transitions read. Flags and triggers are 0 or 1.
struct AnimationParameter {
    std::string name;
    float initial = 0;
    /// Stays set until a transition uses it up.
    bool isTrigger = false;
};

/// The index of the parameter of that name, or -1.
int FindParameter(const List<AnimationParameter>& parameters, std::string_view name);

/// When a transition may be taken: "open", "not open and speed > 0.5", "hit or lives == 0".
class TransitionCondition {
public:
    enum class Relation { Equal, Unequal, Below, AtMost, Above, AtLeast };

    struct Test {
        bool Holds(float value) const;

        int parameter = 0;
        Relation relation = Relation::Unequal;
        float operand = 0;
        bool usesTrigger = false;
        /// The last test of its alternative.
        bool ends = true;
    };

    /// Always holds.
    TransitionCondition() = default;
    TransitionCondition(const Data& text, const List<AnimationParameter>& parameters);

    /// The alternatives one after another. It holds when all tests of any one alternative do; without tests it
    /// always holds.
    const List<Test>& Tests() const { return tests; }

    /// Says whether `tests` hold, and if so clears the triggers that made them hold. With `needsTrigger` they hold
    /// only through a trigger.
    static bool Take(std::span<const Test> tests, List<float>& values, bool needsTrigger);
    bool Take(List<float>& values, bool needsTrigger) const { return Take(tests, values, needsTrigger); }

private:
    static Test ParseTest(const Data& where, List<std::string> words, const List<AnimationParameter>& parameters);

    List<Test> tests;
};

}  // namespace engine
