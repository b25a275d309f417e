#pragma once

#include <map>

#include "engine/scene/component.h"

namespace Ruvek {

/// Keeps some flags of its node's animator while the node is switched off. They all begin as false.
class AnimatorSaveValues : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorSaveValues>& type);

    /// Stores a listed flag for the next enabling; the animator itself is not touched.
    void setValue(const std::string& name, bool value);

    void OnEnable() override;
    void OnStart() override { Remember(); }
    void OnDisable() override { Remember(); }

    engine::List<std::string> m_PersistBoolNames;

private:
    void Remember();

    std::map<std::string, bool> m_BoolValues;
};

}  // namespace Ruvek
