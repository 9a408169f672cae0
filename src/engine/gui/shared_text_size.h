#pragma once

#include <string>
#include <vector>

#include "engine/gui/label.h"

namespace vandrel {

/// Sets its labels in one size: the largest at which every one of them fits, so that a row of buttons does not mix
/// large words with small ones. Each label keeps the bottom of its `autoSize` range; one without a range is left be.
class SharedTextSize : public Component {
public:
    void Add(TextLabel& label);

private:
    struct Member {
        Ref<TextLabel> label;
        float ownLargest = 0;
    };

    void OnLateUpdate() override;
    /// Each text and its room: the size is worked out again only when one of them changes.
    std::string Situation() const;

    std::vector<Member> members;
    std::string matchedFor;
};

}  // namespace vandrel
