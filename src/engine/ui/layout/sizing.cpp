/*
 * Two widgets adjust what a layout works with: one overwrites parts of a size wish axis by axis,
 * the other sets its node's own length to the preferred wish.
 */
#include "engine/ui/layout/sizing.h"

#include "engine/content/type.h"
#include "engine/ui/layout/layout.h"

namespace engine {

RUVEK_REGISTER(SizeHint);
RUVEK_REGISTER(FitContent);

void SizeHint::Describe(Type<SizeHint>& type) {
    type.Field("least", &SizeHint::least)
        .Field("preferred", &SizeHint::preferred)
        .Field("stretch", &SizeHint::stretch)
        .Field("ignored", &SizeHint::ignored);
}

void SizeHint::Amend(std::optional<SizeWish>& wish, int axis) const {
    const auto overrule = [&](float SizeWish::*part, Vec2 hint) {
        if (hint[axis] < 0) return;
        // Zero is a real hint, and only a negative one is passed over. A node without a wish gets
        // one only here, so three negative hints leave it without.
        if (!wish) wish.emplace();
        (*wish).*part = hint[axis];
    };
    overrule(&SizeWish::least, least);
    overrule(&SizeWish::preferred, preferred);
    overrule(&SizeWish::stretch, stretch);
}

void FitContent::Describe(Type<FitContent>& type) {
    type.Field("width", &FitContent::width).Field("height", &FitContent::height);
}

void FitContent::Arrange(int axis) {
    if (Fits(axis)) Area().SetLength(axis, Layout::WishOf(Area(), axis).preferred);
}

}  // namespace engine
