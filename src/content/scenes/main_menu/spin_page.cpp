/*
 * Builds the wheel page: a framed page with a wallet, the wheel left of the middle, and a caption,
 * a hint and the spin button to its right. AddWheel makes the PrizeWheel and hands it its pieces,
 * its face and the prizes that it must keep upright. AddSpinPage then gives that wheel, the
 * caption and the button to a Demo on the page's root, and registers the page with the menu's
 * controller. The home page's entry opens it through the controller's OpenSpinPage.
 */
#include "content/scenes/main_menu/spin_page.h"

#include <cmath>

#include "content/scenes/main_menu/home_page.h"
#include "game/menu/demo.h"

namespace vandrel {
namespace {

constexpr float kWheelSize = 800;
/// Of the wheel's radius, where a piece's prize stands.
constexpr float kPrizeRadius = 0.5f;

/// Clockwise from the top, as the wheel's face paints its wedges.
const PrizeWheel::Piece kPieces[]{
    {0, "Gold", 100, 22}, {1, "Gems", 5, 14}, {2, "Gold", 250, 18}, {3, "Spin", 1, 10},
    {4, "Gold", 500, 14}, {5, "Gems", 15, 8}, {6, "Gold", 1000, 6}, {7, "Spins", 2, 8},
};

// Every label but Gold and Gems falls through to the spin icon, which is how "Spin" and "Spins"
// share one. A new kind of prize needs its own line here, or it will look like a spin.
const char* IconOf(const std::string& label) {
    if (label == "Gold") return "icon_coin";
    if (label == "Gems") return "icon_gem";
    return "icon_spin";
}

/// Upright, whichever way the wheel has turned: the wheel keeps it so.
Object& AddPrize(UiNode face, const PrizeWheel::Piece& piece) {
    // The 45 degrees stand for an eighth of the circle, so they hold only while kPieces has eight
    // entries. Sine gives x and cosine gives y, which puts index 0 at the top and runs clockwise:
    // index 2 is at 90 degrees, at (200, 0), half of the 400 radius to the right.
    const float radians = 45.0f * static_cast<float>(piece.Index) * kPi / 180;
    const Vec2 at = Vec2(std::sin(radians), std::cos(radians)) * (kWheelSize / 2 * kPrizeRadius);
    UiRect& prize = UiKit::Rect("Prize " + std::to_string(piece.Index), face).Place({0.5f, 0.5f}, at, {150, 150});
    RectOf(AddPicture(prize, "Icon", IconOf(piece.Label))).Place({0.5f, 0.5f}, {0, 28}, {80, 80});
    RichLabel& amount = AddCaption(prize, std::to_string(piece.Amount), 44);
    RectOf(amount).Place({0.5f, 0.5f}, {0, -34}, {140, 52});
    return prize.Owner();
}

PrizeWheel& AddWheel(UiNode content) {
    UiRect& holder = UiKit::Rect("Prize Wheel", content).Place({0.32f, 0.5f}, {0, -10}, Vec2(kWheelSize));
    auto& wheel = holder.Owner().Add<PrizeWheel>();
    Image& face = AddPicture(holder, "Wheel Face", "prize_wheel");
    RectOf(face).Stretch();
    for (const PrizeWheel::Piece& piece : kPieces) {
        // Both lists grow in the same pass, so a piece and its prize object share one index.
        wheel.pieces.push_back(piece);
        wheel.upright.emplace_back(AddPrize(face, piece));
    }
    wheel.face = face.Owner();
    Image& pointer = AddPicture(holder, "Pointer", "icon_white_arrow_down", Color::Hex(0xffd24a));
    RectOf(pointer).Place({0.5f, 1}, {0, 6}, {110, 110});
    return wheel;
}

}  // namespace

void AddSpinPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Spin", "Prize wheel");
    SimpleMainMenuPage& page = AddPage(frame.root, frame.wallet);
    menu.controller.spinPage = page;

    auto& demo = frame.root.Add<Demo>();
    demo.mainMenu = menu.controller;
    demo.prizeWheel = AddWheel(frame.content);

    UiRect& side = UiKit::Rect("Spin Side", frame.content).Place({0.78f, 0.5f}, {}, {640, 600});
    RichLabel& spins = AddCaption(side, "", 58, UiTheme::Pick(&UiTheme::titleColor));
    RectOf(spins).Place({0.5f, 1}, {0, -120}, {600, 90});
    demo.remainingSpinsText = spins;
    RichLabel& hint = UiKit::Text(side, "Spin the wheel for gold, gems and more spins.", 30, kWhite, Align::Center);
    RectOf(hint).Place({0.5f, 1}, {0, -230}, {560, 110});

    Button& spin = AddBigButton(side, "Spin", UiKit::Style::Green, {460, 150}, {});
    RectOf(spin).Place({0.5f, 0}, {0, 120}, {460, 150});
    demo.uiSpinButton = spin;
    demo.uiSpinButtonText = spin.Owner().GetBelow<TextLabel>();

    AddHomeEntry(menu, HomeEntry::Wheel, menu.Call(&TowerDefenseMainMenu::OpenSpinPage));
}

}  // namespace vandrel
