#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Ruvek {

/// Lets a button open a web page. An empty address opens nothing.
class ButtonURL : public engine::Component {
public:
    static void Describe(engine::Type<ButtonURL>& type);

    static void OpenURL(const std::string& url);
    void OpenURL() { OpenURL(URL); }

    std::string URL;
};

}  // namespace Ruvek
