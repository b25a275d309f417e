#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data.h"
#include "engine/render/vector/svg/svg_scanner.h"

namespace engine {

/// An element of an SVG file. Its attributes are taken one by one, so that any left over can be reported.
/// Everything here throws a `ContentError` that names the element's line.
class SvgElement {
public:
    /// The root element. The entries of a `style` become attributes. `file` must outlast the result.
    static SvgElement Parse(std::string_view xml, std::string_view file);

    /// Hands the attribute's value to `read`, which may throw an `SvgFault`; nothing if it is not there.
    template <class Read>
    auto Take(std::string_view attribute, Read read) -> std::optional<decltype(read(attribute))> {
        const std::optional<std::string> text = TakeText(attribute);
        if (!text) return {};
        try {
            return read(*text);
        } catch (const SvgFault& fault) {
            Fail(std::string(attribute) + ": " + fault.what());
        }
    }
    std::optional<std::string> TakeText(std::string_view attribute);

    /// The index among `words` of the attribute's value.
    std::optional<int> TakeChoice(std::string_view attribute, std::initializer_list<std::string_view> words);

    void ExpectAllTaken() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string name;
    std::vector<SvgElement> children;

private:
    friend class SvgElementBuilder;

    struct Attribute {
        std::string name;
        std::string value;
    };

    std::vector<Attribute> attributes;
    std::string_view file;
    int line = 0;
};

}  // namespace engine
