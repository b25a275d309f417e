#include "engine/ui/canvas/widget.h"

#include "engine/content/type.h"

namespace engine {

void Widget::Describe(Type<Widget>&) {}

AnchoredRect& Widget::Area() const {
    if (!knownArea) knownArea = AnchoredRect::Of(GetNode());
    return *knownArea;
}

void ForEachWidget(const Node& node, FunctionRef<void(Widget&)> visit) {
    // By index, because asking a widget for its rectangle may add one.
    for (int i = 0; i < node.Components().Count(); ++i) {
        auto* widget = CastTo<Widget>(node.Components()[i].Get());
        if (widget && widget->IsLive()) Guarded(widget, [&] { visit(*widget); });
    }
}

}  // namespace engine
