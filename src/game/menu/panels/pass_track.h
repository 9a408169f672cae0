#pragma once

#include <vector>

#include "game/progress/dragon_pass.h"
#include "game/ui/ui_kit.h"

namespace vandrel {

/// The colours and outlined lettering that the pass's panel and its track share.
namespace PassLook {

inline constexpr Color GoldCol{1, 0.82f, 0.42f};
inline constexpr Color PremCol{0.8f, 0.6f, 1};
inline constexpr Color FreeCol{0.55f, 0.8f, 1};

/// Keeps its proportions. Without the sprite it is a patch of `fallback`.
Image& Picture(UiNode parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 position, Vec2 size,
               Color fallback = kWhite.WithAlpha(0.1f));
/// One outlined line, stretched over its parent.
RichLabel& Label(UiNode parent, std::string text, float size, Color color = kWhite, Align align = Align::Center);

}  // namespace PassLook

/// One reward of the pass.
class CardView {
public:
    static constexpr float Card = 150;
    /// From the track's middle line to a card's.
    static constexpr float kOffset = 139;

    CardView(UiNode column, bool premium, Action onTap);

    void Show(const DragonPass::Reward& reward, bool reached, bool claimed) const;
    void Punch() const;

private:
    Color accent;
    Ref<UiRect> root;
    Ref<Image> glow, frame, icon, overlay;
    Ref<RichLabel> amount, sub;
};

/// The pass's tiers side by side, to scroll through: a free card above each tier's node and a premium card below.
class PassTrack {
public:
    using OnTap = std::function<void(int tier, bool premium)>;

    void Build(UiRect& area, const OnTap& onTap);
    /// Redraws it from the pass, and centres the first tier to claim or else the next one to reach.
    void Refresh() const;
    void PunchCards(int tier) const;
    void PunchNode(int tier) const;

private:
    struct Column {
        CardView free, prem;
        Ref<Image> node;
        Ref<RichLabel> nodeText;
    };

    void BuildScroll(UiRect& area);
    Column BuildColumn(int tier, const OnTap& onTap) const;
    void RefreshColumn(int tier) const;
    void CenterOn(int tier) const;

    Ref<ScrollView> scroll;
    Ref<UiRect> track, lineFill;
    std::vector<Column> cols;
};

}  // namespace vandrel
