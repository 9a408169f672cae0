
/*
 * Sells decorations for the nest and builds them from props that already stand in the scene. Buy
 * charges and grants, then places the decoration and has RefreshDeco bring the page up to date.
 * Place also serves the decorations owned at the start, and the placed map keeps one from being
 * put down twice. Button i on the page belongs to entry i of the table, and RefreshDeco relies on
 * that order.
 */
#include "engine/math/format.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "game/core/game_events.h"
#include "game/core/wallet.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/open_world_pause_pages.h"

namespace vandrel {
namespace {

using UiKit::Style;

// From one copy to the next.
constexpr float kCopyDegrees = 25;
constexpr float kCopyMetres = 1.5f;
constexpr float kCopyYaw = 40;

/// "Prop_Barrel (2)" is a "Prop_Barrel".
bool IsNamed(const Object& object, std::string_view prop) {
    std::string_view name = object.Name();
    const std::size_t open = name.rfind('(');
    // Only a number between the last brackets is taken for a copy's suffix. In "Prop_Barrel (2)"
    // the bracket is at 12 of 15 characters, so one character, the 2, is parsed. "Prop_Barrel
    // (old)" keeps its full name.
    if (open != name.npos && name.ends_with(')') && ParseInt(name.substr(open + 1, name.size() - open - 2))) {
        name = name.substr(0, open);
        while (name.ends_with(' ')) name.remove_suffix(1);
    }
    return name == prop;
}

const Object* FindProp(std::string_view prop) {
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        // A prop may be built of nested meshes, so the search climbs while the parent has a mesh
        // too. A parent without one, such as a mere grouping object, ends the climb, and the whole
        // prop is compared and later cloned.
        const Object* whole = &renderer->Owner();
        while (whole->Parent() && whole->Parent()->Get<MeshRenderer>()) whole = whole->Parent();
        if (IsNamed(*whole, prop)) return whole;
    }
    return nullptr;
}

}  // namespace

void OpenWorldPausePages::OpenDeco() {
    if (decoPage) decoPage->Destroy();
    // The old buttons belong to the destroyed page. Left in the list, they would shift the new
    // ones away from their table entries.
    decoButtons.clear();
    UiRect& popup = Page("Decorate Page", "Decorate nest", 1180, 860);
    decoPage = popup.Owner().Parent();

    coinsLine =
        UiKit::Text(popup, "", UiKit::Heading, UiTheme::Pick(&UiTheme::titleColor, UiKit::kPlainGold), Align::Center);
    coinsLine->bold = true;
    UiKit::Place(coinsLine, 0.5f, 1, 0, -135, 900, 50);

    UiRect& list = UiKit::ScrollList(UiKit::Stretch(UiKit::Rect("List", popup), 70, 150, 70, 175), 10);
    for (const Deco& deco : NestDecorations::All()) {
        UiRect& row = UiKit::ListRow(list, 92);
        UiKit::RowText(row, deco.name, UiKit::Body, UiTheme::Pick(&UiTheme::textColor), 30, 320, Align::Left).bold =
            true;
        // The click keeps a reference to the table's entry, so the table must outlive the page.
        const auto buy = [self = Ref(this), &deco] { self->Buy(deco); };
        // The name is only a first label: RefreshDeco replaces it with the price or "Placed"
        // before the page is shown.
        decoButtons.emplace_back(
            UiKit::RowButton(row, deco.name, Style::Yellow, 280, 78, buy, UiTheme::Pick(&UiTheme::iconCoin)));
    }
    RefreshDeco();
    Show(*decoPage);
}

void OpenWorldPausePages::RefreshDeco() {
    // Buy is public and can run before the page was ever built.
    if (!decoPage) return;
    coinsLine->text = Format("Coins: {0}", Wallet::Coins());
    for (std::size_t i = 0; i < decoButtons.size(); ++i) {
        const Deco& deco = NestDecorations::All()[i];
        const bool owned = NestDecorations::Owned(deco);
        Button& button = *decoButtons[i];
        UiKit::SetLabel(button, owned ? "Placed" : std::to_string(deco.cost));
        UiKit::SetStyle(button, owned ? Style::Gray : Style::Yellow);
        if (Object* icon = button.Owner().FindChild("Icon")) icon->SetActive(!owned);
        // A purchase lowers the coins, so all buttons are judged anew. With 500 coins left, an
        // item for 500 can be bought and one for 501 cannot.
        button.interactable = !owned && Wallet::Coins() >= deco.cost;
    }
}

bool OpenWorldPausePages::Buy(const Deco& deco) {
    // Ownership is tested first, so that nothing is charged twice for the same decoration.
    if (NestDecorations::Owned(deco) ||
        !Wallet::Buy(Wallet::Currency::Coins, deco.cost, [&deco] { NestDecorations::Grant(deco); })) {
        return false;
    }
    GameEvents::Spend("decoration", "coins", deco.cost);
    Place(deco);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::ChestOpen);
    RefreshDeco();
    return true;
}

void OpenWorldPausePages::Place(const Deco& deco) {
    // Only a decoration that was really built enters the map, so one whose prop was not found can
    // be tried again.
    const Object* prop = placed.contains(deco.id) ? nullptr : FindProp(deco.prop);
    if (!prop) return;
    // All are dropped to the ground first, so that none comes to stand on the one before.
    std::vector<Vec3> spots;
    for (int i = 0; i < deco.copies; ++i) {
        // The copies wind outwards. Three of them at angle 90 and radius 10 lie at 90, 115 and 140
        // degrees, and 10, 11.5 and 13 metres from the nest.
        const Vec3 offset = OnCircle(deco.angle + i * kCopyDegrees, deco.radius + i * kCopyMetres);
        spots.push_back(OpenWorldPlacement::OnGround(terrains, nestNear + offset));
    }

    Object& decoration = Object::Create(std::string("Nest Decoration ") + deco.name);
    // The nest's photo challenge looks for this object.
    decoration.SetPosition(spots.at(0));
    for (int i = 0; i < deco.copies; ++i) {
        // The first copy is turned half a circle from its angle and each further one 40 degrees
        // more: for angle 90 that is 270, 310 and 350.
        Object& copy = prop->Clone(spots[i], YawRotation(deco.angle + 180 + i * kCopyYaw), &decoration);
        copy.SetName(deco.prop);
        copy.SetLocalScale(prop->Scale() * deco.scale);
    }
    placed[deco.id] = decoration;
}

}  // namespace vandrel
