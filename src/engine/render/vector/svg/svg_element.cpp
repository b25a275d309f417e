/*
 * Parses XML into a tree of elements that own copies of their names and values, and hands
 * attributes out one at a time. SvgElementBuilder converts pugixml's nodes recursively, noting
 * their lines and unfolding `style` into attributes. Readers then take what they know, which
 * removes it, and call ExpectAllTaken last, so that leftovers become errors.
 */
#include "engine/render/vector/svg/svg_element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

// Convert calls itself for each level, so this bounds the stack it uses. The root counts as 0.
constexpr int kDeepestNesting = 64;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    // For blank text the first search finds nothing and everything is removed; the second then
    // yields npos + 1, which is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kSpaces) + 1));
}

/// Whether it has no bearing on the picture.
bool IsRemark(pugi::xml_node node) {
    const std::string_view name = node.name();
    return name == "title" || name == "desc" || name == "metadata";
}

bool IsBookkeeping(std::string_view attribute) {
    return attribute == "id" || attribute == "version" || attribute.starts_with("xmlns");
}

}  // namespace

class SvgElementBuilder {
public:
    SvgElementBuilder(std::string_view xml, std::string_view file) : xml(xml), file(file) {}

    SvgElement Build() {
        pugi::xml_document document;
        const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw ContentError(file, LineAt(result.offset), result.description());
        return Convert(document.document_element(), 0);
    }

private:
    /// Offsets are asked for in rising order.
    int LineAt(std::size_t offset) {
        // Resumes where the last call stopped, so the text is scanned once at most. An offset
        // before that point would get too late a line.
        for (; counted < std::min(offset, xml.size()); ++counted) line += xml[counted] == '\n';
        return line;
    }

    SvgElement Convert(pugi::xml_node node, int depth) {
        SvgElement element;
        // Name, file and line come first because Fail reports them.
        element.name = node.name();
        element.file = file;
        element.line = LineAt(node.offset_debug());
        if (depth > kDeepestNesting) element.Fail("is nested too deeply");

        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (name != "style") element.attributes.push_back({name, Trimmed(attribute.value())});
        }
        // Runs after the plain attributes, since an entry of `style` replaces an attribute of the
        // same name. Among entries the later wins: "fill: red; fill: blue" leaves blue.
        AddStyle(element, node.attribute("style").value());
        for (const pugi::xml_node& child : node.children()) {
            // The default parse drops comments and blank text, so what is caught here is real text
            // or CDATA. Text inside a remark goes unseen, as remarks are not converted.
            if (child.type() != pugi::node_element) element.Fail("cannot hold text");
            if (!IsRemark(child)) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

    static void AddStyle(SvgElement& element, std::string_view style) {
        while (!style.empty()) {
            const std::string_view entry = style.substr(0, style.find(';'));
            // The last entry may lack a semicolon, so the step past it is capped.
            style.remove_prefix(std::min(entry.size() + 1, style.size()));
            if (Trimmed(entry).empty()) continue;
            const std::size_t colon = entry.find(':');
            if (colon == entry.npos) element.Fail(fmt::format("style: '{}' has no value", entry));
            const std::string name = Trimmed(entry.substr(0, colon));
            element.TakeText(name);
            element.attributes.push_back({name, Trimmed(entry.substr(colon + 1))});
        }
    }

    std::string_view xml;
    std::string_view file;
    std::size_t counted = 0;
    int line = 1;
};

SvgElement SvgElement::Parse(std::string_view xml, std::string_view file) {
    return SvgElementBuilder(xml, file).Build();
}

std::optional<std::string> SvgElement::TakeText(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->value);
    // Removes the first match alone; a second one stays behind for ExpectAllTaken to report.
    attributes.erase(found);
    return value;
}

std::optional<int> SvgElement::TakeChoice(std::string_view attribute, std::initializer_list<std::string_view> words) {
    return Take(attribute, [&](std::string_view text) {
        const auto found = std::ranges::find(words, text);
        if (found == words.end()) throw SvgFault(fmt::format("'{}' is not supported", text));
        return static_cast<int>(found - words.begin());
    });
}

void SvgElement::ExpectAllTaken() const {
    for (const Attribute& attribute : attributes) {
        if (!IsBookkeeping(attribute.name))
            Fail(fmt::format("{} is not supported here, or is given twice", attribute.name));
    }
}

void SvgElement::Fail(std::string_view problem) const {
    throw ContentError(file, line, fmt::format("<{}> {}", name, problem));
}

}  // namespace engine
