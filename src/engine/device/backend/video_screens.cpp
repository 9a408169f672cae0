/*
 * Builds two full-screen pages over the game: a question whether videos may be offered, and a card
 * that counts down to a reward. Both share a base that owns the page's objects and an answer that
 * starts out empty. Open must come first, because it creates what Update and Close use. Buttons,
 * keys or elapsed time fill in the answer, and Update returns false once it is there. Only then
 * may Close run: it takes the page down and passes the answer to the callback.
 */
#include "engine/device/backend/video_screens.h"

#include "engine/device/locale.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/math/format.h"

namespace vandrel {
namespace {

constexpr Vec2 kReferenceSize{1920, 1080};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr int kAboveEverything = std::numeric_limits<int>::max();

constexpr Color kNight = Color::Hex(0x0d1322);
constexpr Color kSlate = Color::Hex(0x1b2540);
constexpr Color kGold = Color::Hex(0xf5b942);
constexpr Color kMist = Color::Hex(0xb9c4de);
// The game's own look: deep violet panels in gold trim.
constexpr Color kDusk = Color::Hex(0x12081f, 0.8f);
constexpr Color kPlum = Color::Hex(0x2b1852);
constexpr Color kPlumShade = Color::Hex(0x170b2e);
constexpr Color kViolet = Color::Hex(0x5b3aa0);
constexpr Color kVioletShade = Color::Hex(0x33206a);
constexpr Color kGoldShade = Color::Hex(0xa8701c);
constexpr Color kLavender = Color::Hex(0xddd2f5);

/// A white disc whose quarters, sliced, round the corners of any rectangle.
SpritePtr Disc() {
    // The bitmap is 2 * 128 + 2 = 258 pixels wide. Borders of 128 on both sides leave two pixels
    // in the middle to stretch when the sprite is sliced.
    constexpr int kRadius = 128;
    // Drawn on the first call and shared by every disc and panel after that.
    static const SpritePtr disc = [] {
        Bitmap bitmap(2 * kRadius + 2, 2 * kRadius + 2);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // The centre, 128.5, lies midway between pixels 0 and 257. Alpha falls from 1 at a
                // distance of 127.5 to 0 at 128.5, which gives the edge one soft pixel.
                const float distance = Distance(Vec2(x, y), Vec2(kRadius + 0.5f));
                bitmap.At(x, y) = Pack(kWhite.WithAlpha(kRadius + 0.5f - distance));
            }
        }
        return std::make_shared<const Sprite>(
            Sprite{"system_disc", std::move(bitmap), {kRadius, kRadius, kRadius, kRadius}});
    }();
    return disc;
}

Image& AddDisc(Object& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Image& image = UiRect::Create(std::move(name), &parent).Place(kMiddle, position, size).Owner().Add<Image>();
    image.sprite = Disc();
    image.color = color;
    return image;
}

Image& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    constexpr float kCornerShare = 0.22f;
    Image& panel = AddDisc(parent, std::move(name), position, size, color);
    panel.mode = Image::Mode::Sliced;
    // Brings the sprite's 128-pixel corners down to about 28 (128 * 0.22).
    panel.borderScale = kCornerShare;
    return panel;
}

/// The text is English, and shows in the player's language, shrunk as far as a longer translation needs.
TextLabel& AddText(Object& parent, std::string_view text, Vec2 position, Vec2 size, float fontSize, Color color) {
    constexpr float kSmallestShare = 0.6f;
    TextLabel& label = UiRect::Create("Text", &parent).Place(kMiddle, position, size).Owner().Add<PlainLabel>();
    label.text = Locale::Translate(text);
    label.fontSize = fontSize;
    // A label of size 42 may shrink to 25.2, but no further.
    label.autoSize = Range{fontSize * kSmallestShare, fontSize};
    label.color = color;
    return label;
}

/// A full-screen page that ends in a yes or a no.
class ChoiceScreen : public SystemScreen {
public:
    explicit ChoiceScreen(std::function<void(bool)> whenClosed) : closed(std::move(whenClosed)) {}

    // The page goes before the callback runs, so the callback never finds it still on the screen.
    // The answer is read without a test and must have been set.
    void Close() final {
        root->DestroyNow();
        closed(*answer);
    }

protected:
    Object& OpenPage(std::string name, Color background) {
        // Otherwise a control of the game behind the page could stay selected.
        Gui::ClearSelection();
        root = Canvas::Create(std::move(name), kReferenceSize, kAboveEverything).Owner();
        Image& backdrop = UiRect::Create("Backdrop", root).Stretch().Owner().Add<Image>();
        backdrop.color = background;
        // Stops clicks that miss the buttons from reaching what lies behind the page.
        backdrop.catchesPointer = true;
        return *root;
    }

    void AddChoice(Object& parent, const std::string& text, Vec2 position, bool yes) {
        constexpr Vec2 kSize{400, 108};
        constexpr Vec2 kBevel{0, -9};
        // Drawn before the face and 9 units lower, so that only a darker strip shows beneath it.
        AddPanel(parent, "Bevel", position + kBevel, kSize, yes ? kGoldShade : kVioletShade);
        Image& face = AddPanel(parent, text, position, kSize, yes ? kGold : kViolet);
        face.catchesPointer = true;
        AddText(face.Owner(), text, {}, kSize, 42, yes ? kPlumShade : kWhite).font = Font::Title;
        Button& button = face.Owner().Add<Button>();
        button.targetGraphic = face;
        // Only notes the answer; the page stays up until Update has reported it and Close is
        // called. The handler holds `this`, so the screen must live as long as its page.
        button.clicked.Connect([this, yes] { answer = yes; });
    }

    std::optional<bool> answer;

private:
    std::function<void(bool)> closed;
    Ref<Object> root;
};

class ConsentForm final : public ChoiceScreen {
public:
    using ChoiceScreen::ChoiceScreen;

    void Open() override {
        Object& page = OpenPage("Consent Form", kDusk);
        constexpr Vec2 kCardSize{1120, 620};
        // Three panels share one centre, the largest first. The rim reaches 14 units past the card
        // on each side and the inlay 5, which leaves 9 units of gold around a dark line of 5. The
        // larger panels get slightly larger corners.
        AddPanel(page, "Rim", {}, kCardSize + 28.0f, kGold).borderScale *= 1.2f;
        AddPanel(page, "Inlay", {}, kCardSize + 10.0f, kPlumShade).borderScale *= 1.06f;
        Object& card = AddPanel(page, "Card", {}, kCardSize, kPlum).Owner();
        TextLabel& title = AddText(card, "Videos for rewards", {0, 205}, {1000, 110}, 76, kGold);
        title.font = Font::Title;
        title.outline = TextEdge{kPlumShade, 4};
        AddText(card,
                "The game can offer you short videos in return for rewards. They play only when you ask for one, "
                "and nothing about you leaves this computer.",
                {0, 25}, {920, 230}, 40, kLavender)
            .font = Font::Light;
        AddChoice(card, "Allow", {225, -195}, true);
        AddChoice(card, "No thanks", {-225, -195}, false);
    }

    bool Update(float) override { return !answer; }
};

class VideoCard final : public ChoiceScreen {
public:
    VideoCard(float seconds, std::function<void(bool)> whenClosed)
        : ChoiceScreen(std::move(whenClosed)), length(seconds) {}

    void Open() override {
        constexpr Vec2 kDialPosition{0, 150};
        Object& page = OpenPage("Video Card", kNight);
        AddDisc(page, "Track", kDialPosition, Vec2(340), kSlate);
        dial = AddDisc(page, "Dial", kDialPosition, Vec2(340), kGold);
        // The gold dial fills clockwise over the slate track. The hub, added last, covers all but
        // a ring of (340 - 292) / 2 = 24 units.
        dial->mode = Image::Mode::Filled;
        dial->fill = Image::Fill::Clockwise;
        AddDisc(page, "Hub", kDialPosition, Vec2(292), kNight);
        countdown = AddText(page, "", kDialPosition, Vec2(292), 160, kWhite);

        AddText(page, "Your reward is on its way", {0, -120}, {1600, 120}, 84, kGold).font = Font::Title;
        AddText(page, "Stay until the end to collect it.", {0, -215}, {1600, 70}, 44, kMist).font = Font::Light;
        AddChoice(page, "Close", {0, -380}, false);
    }

    bool Update(float seconds) override {
        elapsed += seconds;
        dial->fillAmount = Clamp01(elapsed / length);
        // Rounds up, so 4.2 seconds left show as 5, and the last frame shows 1 rather than 0.
        countdown->text = Format("{0}", std::max(CeilToInt(length - elapsed), 1));
        if (Input::Of(Key::Escape).pressed || Input::Of(PadButton::B).pressed) answer = false;
        // Tested after the keys, so that reaching the end wins over an Escape pressed in the same
        // frame.
        if (elapsed >= length) answer = true;
        return !answer;
    }

private:
    float length;
    float elapsed = 0;
    // Set by Open, and used by Update in each frame.
    Ref<Image> dial;
    Ref<TextLabel> countdown;
};

}  // namespace

std::unique_ptr<SystemScreen> MakeConsentForm(std::function<void(bool)> answered) {
    return std::make_unique<ConsentForm>(std::move(answered));
}

std::unique_ptr<SystemScreen> MakeVideoCard(float seconds, std::function<void(bool)> closed) {
    return std::make_unique<VideoCard>(seconds, std::move(closed));
}

}  // namespace vandrel
