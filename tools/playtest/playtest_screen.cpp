#include <algorithm>
#include <regex>

#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "playtest/playtest.h"

namespace vandrel {
namespace {

/// Where on a target to try, as shares of its rectangle: the middle first.
constexpr std::array<Vec2, 5> kTouchPoints{{{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}}};

/// Something that answers to the text of a tap.
struct Target {
    UiRect* rect = nullptr;
    /// Null when it answers by its name.
    const TextLabel* label = nullptr;
};

std::vector<std::string> TextsOfLabels(bool onlyClipped) {
    std::vector<std::string> texts;
    for (const TextLabel* label : Gui::VisibleLabels()) {
        std::string text = label->ShownText();
        if (!Trim(text).empty() && (!onlyClipped || label->IsClipped())) texts.push_back(std::move(text));
    }
    return texts;
}

constexpr std::string_view kSpaceBeforeColon = "\u00A0";

/// Puts the English behind each piece of `shown` between the separators in its place; a piece without English of its
/// own is split further by `inner`, when given.
std::string EnglishOfPieces(const std::string& shown, const std::regex& between, const std::regex* inner) {
    std::string english;
    std::size_t from = 0;
    const auto piece = [&](std::size_t to) {
        const std::string text = shown.substr(from, to - from);
        const std::string trimmed(Trim(text));
        if (trimmed.empty()) return english.append(text);
        std::string source = Loc::SourceOf(trimmed, Loc::Current());
        if (source == trimmed && inner) source = EnglishOfPieces(trimmed, *inner, nullptr);
        const std::size_t start = text.find(trimmed);
        return english.append(text.substr(0, start)).append(source).append(text.substr(start + trimmed.size()));
    };
    for (auto at = std::sregex_iterator(shown.begin(), shown.end(), between); at != std::sregex_iterator(); ++at) {
        piece(at->position());
        // French sets a space before a colon, which English does not.
        const std::string mark = at->str();
        english.append(mark.starts_with(kSpaceBeforeColon) ? mark.substr(kSpaceBeforeColon.size()) : mark);
        from = at->position() + at->length();
    }
    piece(shown.size());
    return english;
}

/// A text that code puts together from translated pieces has no English of its own, but each piece has: the pieces
/// lie between wide gaps and marks such as "|" or ": ", and within those between numbers and brackets.
std::string EnglishOfPieces(const std::string& shown) {
    static const std::regex parts(R"(\s{2,}|\n|\|| · |(?:\xC2\xA0)?:\s)");
    static const std::regex words(R"(\d+(?:[.,:/]\d+)*|[()+])");
    return EnglishOfPieces(shown, parts, &words);
}

/// In another language, what a label would say in English, without tags, so that scripts read the same in all.
std::string EnglishOf(const TextLabel& label) {
    if (Loc::IsEnglish()) return label.ShownText();
    static const std::regex tag("<[^<>]*>");
    const std::string shown = std::regex_replace(label.text, tag, "");
    const std::string whole = std::regex_replace(Loc::SourceOf(label.text, Loc::Current()), tag, "");
    return whole != shown ? whole : EnglishOfPieces(shown);
}

std::optional<std::string> TextContaining(std::string_view part) {
    for (const TextLabel* label : Gui::VisibleLabels()) {
        std::string text = label->ShownText();
        if (!Trim(text).empty() && (Contains(text, part) || Contains(EnglishOf(*label), part))) return text;
    }
    return std::nullopt;
}

/// A label answers to all that it says, and to each of its lines, in the language shown or in English.
bool Says(const TextLabel& label, std::string_view upperCase) {
    const auto matches = [upperCase](const std::string& line) { return Trim(line) == upperCase; };
    for (const std::string& said : {label.ShownText(), EnglishOf(label)}) {
        const std::string text = ToUpper(said);
        if (matches(ReplaceAll(text, "\n", " ")) || std::ranges::any_of(Split(text, '\n'), matches)) return true;
    }
    return false;
}

/// The object whose listeners hear of a touch on this one.
const Object* ListenerOf(const Object& object) {
    const PointerListener* listener = object.GetAbove<PointerListener>();
    return listener ? &listener->Owner() : nullptr;
}

/// Labels come before names.
std::vector<Target> FindTargets(std::string_view text) {
    const std::string wanted = ToUpper(Trim(text));
    std::vector<Target> targets;
    for (Object* object : AllObjects()) {
        UiRect* rect = object->Get<UiRect>();
        if (!rect) continue;
        const TextLabel* label = object->Get<TextLabel>();
        const Object* listener = ListenerOf(*object);
        const bool onControl = listener && !listener->Get<ScrollView>();
        if (label && onControl && Says(*label, wanted)) {
            targets.push_back({rect, label});
            // A caption may hang outside its control.
            if (UiRect* control = listener->Get<UiRect>()) targets.push_back({control, label});
        }
        if (ToUpper(object->Name()) == wanted) targets.push_back({rect});
    }
    std::ranges::stable_partition(targets, [](const Target& target) { return target.label != nullptr; });
    return targets;
}

std::optional<Vec2> UncoveredPoint(const Target& target) {
    if (target.label && !Gui::IsVisible(*target.label)) return std::nullopt;
    const Object& object = target.rect->Owner();
    const Object* listener = ListenerOf(object);
    const Box2 box = target.rect->ScreenBox();
    const Box2 screen{{}, Vec2(App::ScreenWidth(), App::ScreenHeight())};
    for (const Vec2& share : kTouchPoints) {
        const Vec2 point = box.min + box.Size() * share;
        const Graphic* hit = screen.Contains(point) ? Gui::HitTest(point) : nullptr;
        if (!hit) continue;
        const bool sameControl = listener && !listener->Get<ScrollView>() && ListenerOf(hit->Owner()) == listener;
        if (sameControl || hit->Owner().IsWithin(object)) return point;
    }
    return std::nullopt;
}

/// Returns whether the target lies in any scroll view.
bool ScrollTo(const Target& target) {
    bool scrolled = false;
    for (Object* above = target.rect->Owner().Parent(); above; above = above->Parent()) {
        ScrollView* view = above->Get<ScrollView>();
        if (!view || !view->content || !target.rect->Owner().IsWithin(view->content->Owner())) continue;
        view->Reveal(*target.rect);
        scrolled = true;
    }
    return scrolled;
}

std::optional<Vec2> Reach(const std::vector<Target>& targets) {
    for (const bool mayScroll : {false, true}) {
        for (const Target& target : targets) {
            if (mayScroll && !ScrollTo(target)) continue;
            if (const auto point = UncoveredPoint(target)) return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(const Target& target) {
    const Graphic* cover = Gui::HitTest(target.rect->ScreenBox().Center());
    const bool hidden = target.label && !Gui::IsVisible(*target.label);
    return cover && !hidden ? Format("is covered by \"{0}\"", cover->Name()) : "is not in sight";
}

}  // namespace

std::vector<std::string> Playtest::Texts() const { return TextsOfLabels(false); }
std::vector<std::string> Playtest::ClippedTexts() const { return TextsOfLabels(true); }
bool Playtest::Shows(std::string_view text) const { return TextContaining(text).has_value(); }

std::string Playtest::Until(std::string_view text, double limitSeconds) {
    Until([&] { return Shows(text); }, limitSeconds, Format("\"{0}\"", text));
    return *TextContaining(text);
}

bool Playtest::CanTap(std::string_view labelOrName) { return Reach(FindTargets(labelOrName)).has_value(); }

Vec2 Playtest::Locate(std::string_view labelOrName) {
    RequireRunning();
    const std::vector<Target> targets = FindTargets(labelOrName);
    if (targets.empty()) FailOnScreen(Format("There is no control \"{0}\"", labelOrName));
    const auto point = Reach(targets);
    if (!point) FailOnScreen(Format("The control \"{0}\" {1}", labelOrName, WhyUnreachable(targets.front())));
    return *point;
}

void Playtest::Tap(std::string_view labelOrName) { TapAt(Locate(labelOrName)); }

}  // namespace vandrel
