/*
 * Shows the journal as five tabs over one scrolling list, with a counter of unlocked entries.
 * BuildContent makes the fixed parts once, and Refresh rebuilds the rows for the current section
 * from JournalData. Choosing a tab or a hatchling changes the state first and then calls Refresh,
 * so the rows hold no state of their own.
 */
#include "game/story/journal_panel.h"

#include <algorithm>

#include "game/core/loc.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/panel_parts.h"
#include "game/ui/rich_text.h"
#include "game/ui/story_style.h"

namespace vandrel {
namespace {

using JournalData::Entry;
using JournalData::Section;

struct SectionLook {
    const char* label;
    const char* icon;
    const char* frame;
};

/// In the order of Section.
constexpr SectionLook kSections[]{
    {"Family", "icon_dragon", "frame_itemframe_01_n_blue"}, {"Places", "icon_map", "frame_itemframe_green"},
    {"Foes", "icon_skull", "frame_itemframe_orange"},       {"Lore", "icon_itemicon_rune", "frame_itemframe_01_n_blue"},
    {"Story", "icon_journal", "frame_itemframe_02_purple"},
};

constexpr Vec2 kTabSize{196, 84};
// The tabs are 196 wide, which leaves a gap of 10 between neighbours.
constexpr float kTabSpacing = 206;
constexpr float kTextSize = 28;
constexpr int kAsidePercent = 82;
constexpr float kEmblemSize = 116;
constexpr float kTextInset = PanelParts::BesideEmblem(kEmblemSize);

/// -1 for an entry about anyone else.
int HatchlingOf(const Entry& entry) {
    // Compares the untranslated title, so this works in any language. The position found also
    // serves as the index for the colours and for the pick.
    const auto& names = JournalData::kHatchlings;
    const auto found = std::find(names.begin(), names.end(), entry.title);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void JournalPanel::BuildContent() {
    UiRect& strip = Area(0, 0.86f, 1, 1);
    for (int i = 0; i < std::ssize(kSections); ++i) {
        // The tab's position is cast to Section, so kSections must keep that enum's order.
        const auto show = [self = Ref(this), i] { self->ShowSection(static_cast<Section>(i)); };
        tabs.emplace_back(PanelParts::Tab(strip, kSections[i].label, kTabSize, kTabSpacing * i, show));
    }
    counter = UiKit::Text(strip, "", UiKit::Body, Gold(), Align::Right);
    counter->bold = true;
    UiKit::Stretch(counter);
    list = PanelParts::SunkenList(Area(0, 0, 1, 0.84f), 10);
}

void JournalPanel::Refresh() {
    PanelParts::MarkSelected(tabs, static_cast<int>(section));
    // Counts the entries of all sections, not just those listed below.
    counter->text =
        Format("{0} {1}/{2}", Loc::T("Journal"), JournalData::UnlockedCount(), JournalData::Entries().size());
    PanelParts::ClearRows(list);
    for (const Entry& entry : JournalData::Entries()) {
        if (entry.section != section) continue;
        if (entry.unlocked()) {
            AddUnlockedRow(entry);
        } else {
            AddLockedRow(entry);
        }
    }
}

void JournalPanel::ShowSection(Section shown) {
    // Must be set before Refresh, which filters by it. Only a change of section scrolls to the
    // top; picking a hatchling calls Refresh alone.
    section = shown;
    Refresh();
    PanelParts::ScrollToTop(list);
}

void JournalPanel::AddUnlockedRow(const Entry& entry) {
    const int hatchling = HatchlingOf(entry);
    const bool canFly = hatchling >= 0 && JournalData::CanPick();
    // Refresh passes in only entries of the current section, so this is also the entry's own look.
    const SectionLook& look = kSections[static_cast<int>(section)];

    UiRect& row = UiKit::ListRow(list, 150, true);
    // Kael is matched by title first, since the next case would give him the section's plain icon.
    // A hatchling shows as an egg until picking is allowed.
    if (entry.title == "Kael") {
        PanelParts::RowEmblem(row, "marker_dragon", look.frame, kEmblemSize).color = kKaelTint;
    } else if (hatchling < 0) {
        PanelParts::RowEmblem(row, look.icon, look.frame, kEmblemSize);
    } else if (!JournalData::CanPick()) {
        PanelParts::RowEmblem(row, "icon_egg_gold", look.frame, kEmblemSize);
    } else {
        // Hatched at the story's end, and as her model is tinted.
        PanelParts::RowEmblem(row, "marker_dragon", look.frame, kEmblemSize).color =
            JournalData::kHatchlingColors[hatchling];
    }
    const std::string text =
        RichText::Bold(Loc::T(entry.title)) + "\n" + RichText::Aside(Loc::T(entry.text), Muted(), kAsidePercent);
    // The wider right margin of 330 keeps the text clear of the 290 wide button.
    UiKit::RowText(row, text, kTextSize, TextCol(), kTextInset, canFly ? 330 : 30, Align::Left);
    if (canFly) AddFlyButton(row, hatchling);
}

void JournalPanel::AddLockedRow(const Entry& entry) {
    UiRect& row = UiKit::ListRow(list, 90);
    UiKit::Place(UiKit::Icon(row, "Lock", FindSprite("icon_lock")), 0, 0.5f, kTextInset / 2, 2, 56, 56);
    // The title stays hidden and only the hint is shown, so the row gives away nothing else.
    const std::string text =
        RichText::Bold("???") + "   " + RichText::Aside(Loc::T(entry.hint), Muted(), kAsidePercent);
    UiKit::RowText(row, text, kTextSize, Muted(), kTextInset, 30, Align::Left);
}

void JournalPanel::AddFlyButton(UiRect& row, int hatchling) {
    const bool chosen = hatchling == JournalData::Pick();
    const auto choose = [self = Ref(this), hatchling] {
        // The pick is stored before Refresh, because the new buttons read it to decide which one
        // says "Flying with you". Refresh also clears the row that holds this button.
        JournalData::SetPick(hatchling);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Hatch);
        self->Refresh();
    };
    Button& button =
        UiKit::RowButton(row, chosen ? "Flying with you" : "Fly with me",
                         chosen ? UiKit::Style::Green : UiKit::Style::Yellow, 290, 80, choose, nullptr, 20);
    // The chosen one cannot be pressed again.
    button.interactable = !chosen;
    // It says who is chosen, which is nothing to fade out.
    button.colors.disabled = kWhite;
}

}  // namespace vandrel
