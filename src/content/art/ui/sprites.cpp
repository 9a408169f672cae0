/*
 * Registers the sprites of the user interface under their names, together with the recipes that
 * paint them. The Add methods of Catalogue list names and drawings; the helpers wrap these in
 * outlines, shadows or white fills, and all of them end in Surface, which hands the recipe to the
 * asset registry and notes the name. A recipe is a chain of closures that hold copies of what they
 * need, because they can run long after the list was built. RegisterSprites runs the lists and
 * returns the names in order.
 */
#include "content/art/ui/sprites.h"

#include "content/art/ui/frames.h"
#include "content/art/ui/icons.h"
#include "content/art/ui/symbols.h"
#include "engine/gui/image.h"
#include "engine/scene/assets.h"
#include "game/ui/language_picker.h"

namespace vandrel {
namespace {

using namespace UiArt;
using Drawing = std::function<void(Painter&)>;
using Emblem = std::function<Figure()>;

constexpr Vec2 kIconSize{100, 100};
/// Pixels for each unit: enough for a 4K screen at the sizes in which each kind is shown.
constexpr float kSoft = 1, kSharp = 2, kLarge = 4;
// At these densities an icon of 100 units is 160 pixels wide and a sign 120.
constexpr float kIconDensity = 1.6f, kSignDensity = 1.2f;
constexpr Insets kWhole{};

constexpr Insets Border(float width) { return {width, width, width, width}; }

template <class Function, class... Arguments>
Drawing With(Function draw, Arguments... arguments) {
    // Copies the function and its arguments into the closure, to be called later with the painter
    // in front. For a string_view that copies the view and not the text, so the text has to
    // outlive the sprite's recipe.
    return [=](Painter& painter) { draw(painter, arguments...); };
}

/// A glyph of the icon font, made as chunky as the rest.
Emblem FromFont(std::string_view glyph, float degrees = 0) {
    // The glyph is looked up when the emblem is called, not when it is listed. The closure keeps a
    // view of the name; the callers here pass literals, which last as long as the program.
    return [=] { return Glyph(glyph, 80).Grown(1.6f).Turned(degrees); };
}

// Wraps the emblem instead of calling it, so the figure is still built only on demand.
Emblem Turned(Emblem sign, float degrees) {
    return [=] { return sign().Turned(degrees); };
}

class Catalogue {
public:
    // Holds the names in the order of registration. Repeated names are not filtered out.
    std::vector<std::string> names;

    void AddSurfaces();
    void AddHudSurfaces();
    void AddTreasure();
    void AddThings();
    void AddSigns();

private:
    /// `border` is the nine-slice border, in units.
    void Surface(const std::string& name, Vec2 size, Insets border, Drawing draw, float density = kSharp) {
        names.push_back(name);
        // Two closures are nested: the outer one makes the Sprite, and the inner one, given to
        // LazyBitmap, makes its pixels with a fresh Painter. Both capture parameters by value and
        // nothing of the Catalogue, which is gone once RegisterSprites returns.
        Assets<Sprite>::Register(name, [=] {
            const auto paint = [=] {
                Painter painter(size, density);
                draw(painter);
                return painter.Finish();
            };
            // The borders become pixels by the same density as the painting. For "popup", 200
            // units at density 2 make 400 pixels, and a border of 72 makes 144 on each side, which
            // leaves 112 to stretch.
            const Insets pixels{border.left * density, border.bottom * density, border.right * density,
                                border.top * density};
            return Sprite{name, LazyBitmap(paint), pixels, density};
        });
    }

    void Icon(const std::string& name, Drawing draw, float density = kIconDensity) {
        // Outline has to precede Shadow, which then falls from the outlined shape. At the usual
        // density the outline is 5.44 pixels wide, and the drop of 2 units is 3.2 pixels, rounded
        // to 3.
        const auto outlined = [draw](Painter& painter) {
            draw(painter);
            painter.Outline(3.4f, kInk);
            painter.Shadow(2, 1.5f, 0.4f);
        };
        Surface(name, kIconSize, kWhole, outlined, density);
    }

    void CharmIcon(const std::string& name, Emblem sign, Tone tone) {
        // The emblem is called inside the closure, so its figure is built when the icon is
        // painted.
        Icon(name, [=](Painter& painter) { Charm(painter, sign(), tone); });
    }

    void BadgeIcon(const std::string& name, Emblem sign, Tone tone) {
        Icon(name, [=](Painter& painter) { Badge(painter, sign(), tone); });
    }

    void Plain(const std::string& name, Emblem sign) {
        Surface(
            name, kIconSize, kWhole, [=](Painter& painter) { painter.Fill(sign(), kWhite); }, kSignDensity);
    }

    /// Two sprites to be tinted: "icon_white_" + name is plain, for buttons and panels, and "marker_" + name is
    /// outlined, for the HUD, the radar and the map.
    void White(const std::string& name, Emblem sign) {
        Plain("icon_white_" + name, sign);
        const auto outlined = [=](Painter& painter) {
            // The sign shrinks slightly before the thick outline goes around it. That outline, 5.5
            // units, still fits in the 7 units around a figure for which Painter keeps distances.
            painter.Fill(sign().Scaled(0.96f), {kWhite, Lerp(kWhite, kGray.base, 0.6f)});
            painter.Outline(5.5f, kInk);
        };
        Surface("marker_" + name, kIconSize, kWhole, outlined, kSignDensity);
    }
};

void Catalogue::AddSurfaces() {
    Surface("popup", {200, 200}, Border(72), PopupPanel);
    Surface("panel", {96, 96}, Border(30), With(Card, kViolet, kViolet));
    Surface("panel_gold", {96, 96}, Border(30), With(Card, kViolet, kGold));
    Surface("panel_dark", {96, 96}, Border(30), With(Card, kNight, kGold));
    Surface("panel_inset", {72, 72}, Border(26), With(Well, 20));
    Surface("row", {72, 72}, Border(28), ListRow);
    Surface("row_highlight", {96, 96}, Border(30), With(Card, MakeTone(0xa35fe0, 0x7440bf, 0x4d2a94, 0x2e1061), kGold));
    Surface("ribbon", {568, 147}, kWhole, With(Ribbon, kPurple), 1.5f);
    Surface("ribbon_red", {568, 147}, kWhole, With(Ribbon, kRed), 1.5f);
    Surface("ribbon_green", {568, 147}, kWhole, With(Ribbon, kGreen), 1.5f);
    // The borders of opposite sides have to leave something between them: here 2 * 27 of 56 units
    // leaves 2 in height, and 42 in width.
    Surface("tag", {96, 56}, Border(27), With(Card, kRed, kGold));
    Surface("divider", {480, 24}, kWhole, Divider);
    Surface("label_flag_00", {196, 70}, kWhole, With(Pennant, kPurple));
    Surface("label_flag_01_blue", {196, 70}, kWhole, With(Pennant, kBlue));
    Surface("frame_itemframe_01_n_blue", {150, 159}, Border(40), With(ItemFrame, kBlue, kSilver));
    Surface("frame_itemframe_02_purple", {150, 159}, Border(40), With(ItemFrame, kPurple, kGold));
    Surface("frame_itemframe_green", {150, 159}, Border(40), With(ItemFrame, kGreen, kSilver));
    Surface("frame_itemframe_orange", {150, 159}, Border(40), With(ItemFrame, kOrange, kGold));
    Surface("frame_iconframe_circle_01_n", {96, 96}, kWhole, With(Medallion, kViolet));

    const std::pair<std::string, Tone> buttons[] = {{"green", kGreen}, {"yellow", kYellow}, {"gray", kGray},
                                                    {"red", kRed},     {"blue", kBlue},     {"purple", kPurple}};
    for (const auto& [color, tone] : buttons) {
        // Insets run left, bottom, right, top, so the bottom border of 42 is larger than the top
        // one of 34. That leaves 20 by 35 units to stretch. The round twin has no border and
        // scales as a whole.
        Surface("button_" + color, {96, 111}, {38, 42, 38, 34}, With(ButtonFace, tone, 26));
        Surface("button_round_" + color, {108, 111}, kWhole, With(ButtonFace, tone, 50));
    }
    Surface("slider_frame", {56, 36}, Border(17), With(Well, 17));
    Surface("slider_fill", {40, 20}, {9, 6, 9, 6}, With(BarFill, Color::Hex(0xf5a833)), kLarge);
    Surface("slider_handle", {64, 64}, kWhole, SliderHandle);

    // White, to be tinted.
    Surface("blank", {8, 8}, Border(3), With(Blank, 0), kSoft);
    Surface("rounded", {48, 48}, Border(20), With(Blank, 18));
    Surface("fade", {8, 128}, kWhole, Fade, kSoft);
    Surface("image_glow_circle", {128, 128}, kWhole, Halo, kSoft);
    Surface("sunburst", {256, 256}, kWhole, Sunburst, kSoft);
}

void Catalogue::AddHudSurfaces() {
    Surface("hud_circle", {128, 128}, kWhole, HudCircle);
    Surface("hud_pill", {110, 78}, Border(38), HudPill, kSoft);
    Surface("hud_bar_fill", {128, 20}, {9, 6, 9, 6}, With(BarFill, Color::Hex(0xb0a8b8)));
    Surface("hud_bar_frame", {64, 32}, Border(15), BarRim, kLarge);
    Surface("hud_highlight", {160, 160}, kWhole, HighlightRing);
    Surface("hud_stick_base", {160, 160}, kWhole, StickBase);
    Surface("hud_stick_knob", {84, 84}, kWhole, StickKnob);
    // Leaves 2 units in width and 82 in height between the borders, so it is mainly the height
    // that can stretch.
    Surface("hud_lift_track", {64, 170}, {31, 44, 31, 44}, LiftTrack);
    Surface("hud_radar", {200, 200}, kWhole, RadarFace);
    // Borders at the left and right alone keep the ends of the strip in shape, while the 400 units
    // between them stretch.
    Surface("hud_compass", {480, 40}, {40, 0, 40, 0}, CompassStrip);
    // Goes through Plain directly, so it has no "marker_" twin and its name gets no prefix.
    Plain("btn_icon_shine", Symbol::Reticle);
}

void Catalogue::AddTreasure() {
    // Several names can share a drawing. Each is registered by itself, with its own recipe and
    // bitmap.
    for (const char* name : {"icon_coin", "icon_color_gold_01", "icon_itemicon_coin"}) Icon(name, Coin);
    for (const char* name : {"icon_gem", "icon_color_gem_00_l"}) Icon(name, With(Gem, kPink));
    for (const char* name : {"icon_ticket", "icon_itemicon_ticket"}) Icon(name, Ticket);
    for (const char* name : {"icon_star", "icon_star_grade_s"}) Icon(name, With(FacetedStar, kGold), kSharp);
    Icon("icon_star_empty", With(FacetedStar, kIron), kSharp);
    Icon("icon_spin", PrizeWheel);
    // The wheel without the pointer that PrizeWheel adds, at 400 by 400 pixels instead of 160 by
    // 160.
    Icon("prize_wheel", WheelFace, kLarge);
    Icon("set_icon_gold_1", CoinStack);
    Icon("set_icon_gold_2", CoinHoard);
    Icon("set_icon_gem_1", With(Gems, 1));
    Icon("set_icon_gem_2", With(Gems, 2));
    Icon("set_icon_gem_4", With(Gems, 4));
    Icon("set_icon_menu_00_chest", With(Chest, kWood, kGold));
    Icon("icon_itemicon_moneybag", MoneyBag);
    Icon("icon_itemicon_jewel2_green", With(Jewel, kGreen));
    Icon("icon_itemicon_jewel2_blue", With(Jewel, kBlue));
    Icon("icon_itemicon_key_silver", With(Key, kSilver));
    Icon("icon_itemicon_key_bronze", With(Key, kBronze));
    Icon("icon_gift", With(Gift, kRed));
    Icon("icon_itemicon_gift1_Purple", With(Gift, kPurple));
    Icon("icon_trophy", With(Trophy, kGold));
    Icon("icon_crown", Crown);
    Icon("icon_medal_gold", With(Medal, kGold));
    Icon("icon_medal_silver", With(Medal, kSilver));
    Icon("icon_medal_bronze", With(Medal, kBronze));

    // The order is kind, boards, metal, as Chest and OpenChest take them. Both tones have the same
    // type, so swapping them would compile and just paint the wrong colours.
    const std::tuple<std::string, Tone, Tone> chests[] = {{"wooden", kWood, kIron},
                                                          {"silver", kBlue, kSilver},
                                                          {"golden", kRed, kGold},
                                                          {"magic", kTeal, kSilver},
                                                          {"legendary", kPurple, kGold}};
    for (const auto& [kind, boards, metal] : chests) {
        // "wooden" yields "icon_chest_wooden" and, below, "icon_chest_wooden_open", which differ
        // in the drawing but share their tones.
        Icon("icon_chest_" + kind, With(Chest, boards, metal), kLarge);
        Icon("icon_chest_" + kind + "_open", With(OpenChest, boards, metal), kLarge);
    }
}

void Catalogue::AddThings() {
    Icon("icon_egg", With(DragonEgg, kTeal));
    Icon("icon_egg_gold", With(DragonEgg, kGold));
    Icon("icon_lock", Padlock);
    Icon("icon_fire", With(Fire, kOrange, kYellow));
    Icon("icon_calendar", Calendar);
    Icon("icon_clock", Stopwatch);
    Icon("icon_map", TreasureMap);
    Icon("icon_race", RaceFlag);
    Icon("icon_journal", With(Book, kWood));
    // The symbol is called right here, so its figure is built during registration and stored in
    // the closure. CharmIcon below takes the uncalled function instead and builds the figure while
    // painting.
    Icon("icon_shield", With(CrestShield, Symbol::Wing(), kBlue));
    Icon("icon_arena", With(CrestShield, Symbol::Swords(), kRed));
    Icon("icon_itemicon_hero", With(CrestShield, Symbol::DragonHead(), kPurple));
    Icon("icon_itemicon_anvil", Anvil);
    Icon("icon_itemicon_bomb", Bomb);
    Icon("icon_itemicon_book_skill", With(Book, kBlue));
    Icon("icon_itemicon_dungeon", Fort);
    Icon("icon_itemicon_potionred", With(Potion, kRed));
    Icon("icon_itemicon_rune", RuneStone);
    Icon("icon_itemicon_scroll1", Scroll);
    Icon("icon_itemicon_tv", VideoScreen);
    CharmIcon("icon_color_check_01_l", Symbol::Check, kGreen);
    CharmIcon("icon_heart", Symbol::Heart, kRed);
    CharmIcon("icon_bolt", Symbol::Bolt, kYellow);
    CharmIcon("icon_wing", Symbol::Wing, kTeal);
    CharmIcon("icon_dragon", Symbol::DragonHead, kRed);
    CharmIcon("icon_swords", Symbol::Swords, kSilver);
    CharmIcon("icon_claws", Symbol::Claws, kOrange);
    CharmIcon("icon_skull", Symbol::Skull, kPaper);
    CharmIcon("icon_ice", Symbol::Snowflake, kIce);
    // The plain arrow points right, as "arrow_next" shows, and positive angles turn anticlockwise,
    // so 90 degrees makes it point up.
    CharmIcon("icon_upgrade", Turned(Symbol::Arrow, 90), kGreen);
    BadgeIcon("icon_alert", FromFont("exclamation"), kRed);
    for (const std::string_view country : LanguagePicker::Flags) {
        // The name is the prefix that LanguagePicker defines plus the country, so both sides agree
        // on it. The closure keeps just a view of the country, whose text has to stay alive. Flags
        // have a size of their own and get no outline or shadow here.
        Surface(std::string(LanguagePicker::kFlagPrefix).append(country), kFlagSize, kWhole, With(Flag, country));
    }
}

void Catalogue::AddSigns() {
    // Each line registers two sprites: this one gives "icon_white_arrow_next" and
    // "marker_arrow_next".
    White("arrow_next", Symbol::Arrow);
    White("arrow_back", Turned(Symbol::Arrow, 180));
    White("arrow_up", Turned(Symbol::Arrow, 90));
    White("arrow_down", Turned(Symbol::Arrow, -90));
    White("bite", Symbol::Fangs);
    White("breath", Symbol::Breath);
    White("camp", FromFont("tent"));
    White("check", Symbol::Check);
    White("claws", Symbol::Claws);
    White("close", Symbol::Cross);
    White("dragon", Symbol::DragonHead);
    White("exit", FromFont("logout"));
    White("eye", FromFont("eye"));
    White("fire", Symbol::Flame);
    White("fireball", Symbol::Fireball);
    White("flag", FromFont("flag-checkered"));
    White("fly", Symbol::Wing);
    White("home", FromFont("home"));
    White("key", FromFont("key-variant"));
    White("language", FromFont("earth"));
    White("mail", FromFont("email"));
    White("music", FromFont("music-note"));
    White("pause", Symbol::Pause);
    White("photo", FromFont("camera"));
    White("pin", FromFont("map-marker"));
    White("play", Symbol::Play);
    White("player", FromFont("navigation"));
    // The same glyph as "player", turned a quarter clockwise.
    White("pointer", Turned(FromFont("navigation"), -90));
    White("restart", FromFont("reload"));
    White("roar", Symbol::Roar);
    White("settings", FromFont("settings"));
    White("share", FromFont("share-variant"));
    White("shield", Symbol::Shield);
    White("shop", FromFont("cart"));
    White("skip", FromFont("skip-next"));
    White("skull", Symbol::Skull);
    White("sound", FromFont("volume-high"));
    White("sparkle", Symbol::Sparkle);
    White("sprint", Symbol::Sprint);
    White("star", FromFont("star"));
    White("swap", FromFont("swap-horizontal"));
    White("swords", Symbol::Swords);
    White("target", Symbol::Reticle);
    White("touch", FromFont("hand-pointing-right"));
    White("video", FromFont("movie"));
    White("wind", FromFont("weather-windy"));
}

}  // namespace

// Call it before the sprites are looked up by name. The local catalogue can go afterwards, since
// the registered recipes hold copies of their own and the names are returned by value.
std::vector<std::string> RegisterSprites() {
    Catalogue catalogue;
    catalogue.AddSurfaces();
    catalogue.AddHudSurfaces();
    catalogue.AddTreasure();
    catalogue.AddThings();
    catalogue.AddSigns();
    return catalogue.names;
}

}  // namespace vandrel
