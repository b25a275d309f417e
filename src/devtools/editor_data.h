#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

// Markers and records that are there for an editor or a debugger. The game loads them and does nothing with them.
namespace Ruvek {

class DebugVertices : public engine::Component {
public:
    enum class DEBUG_VERTICES_OPTION { POSITION, COLORS, INDEX, UV0, UV1, UV2, NORMAL, TANGENT };

    static void Describe(engine::Type<DebugVertices>& type);

    DEBUG_VERTICES_OPTION option = DEBUG_VERTICES_OPTION::POSITION;
};

/// A build symbol and whether it is defined.
struct CompilerDirectiveItem {
    static void Describe(engine::Type<CompilerDirectiveItem>& type);

    bool operator==(const CompilerDirectiveItem&) const = default;

    bool enabled = false;
    std::string directive;
    std::string description;
};

class CompilerDirectiveAsset : public engine::Asset {
public:
    static void Describe(engine::Type<CompilerDirectiveAsset>& type);

    engine::List<CompilerDirectiveItem> directives;
};

class EditInIsolation : public engine::Component {
public:
    static void Describe(engine::Type<EditInIsolation>&) {}

    engine::List<bool> _wasEnabled;
};

class DebugPauseOnCall : public engine::Component {
public:
    static void Describe(engine::Type<DebugPauseOnCall>& type);

    /// Bind an event to this and put a breakpoint on it.
    void call();
};

class SVGDebugMesh : public engine::Component {
public:
    static void Describe(engine::Type<SVGDebugMesh>&) {}
};

class CreateScreenshot : public engine::Component {
public:
    static void Describe(engine::Type<CreateScreenshot>&) {}
};

/// Marks a field that is filled from a choice of textures.
struct TextureProperty {};

}  // namespace Ruvek
