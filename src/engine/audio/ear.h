#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Where placed sounds are heard from. Of several live ears the one enabled last hears; with none, placed sounds are
/// silent.
class Ear : public Component {
public:
    static void Describe(Type<Ear>& type);

    static Ref<Ear> Hearing();

    void OnEnable() override;
    void OnDisable() override;

private:
    inline static Static<List<Ref<Ear>>> live;
};

}  // namespace engine
