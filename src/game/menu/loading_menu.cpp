/*
 * Runs the page that hides the menu during a scene change. Load shows the page with a first tip
 * and starts a coroutine, which begins the load, keeps it in `progress` and polls it until it is
 * done. Each poll moves the bar and, at intervals, changes the tip. IsLoading reads the same
 * `progress`.
 */
#include "game/menu/loading_menu.h"

#include "engine/device/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/progress/journal_data.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

constexpr float kLoreChance = 0.5f;
constexpr float kStepSeconds = 0.1f;
// 40 steps of 0.1 seconds: a tip stays for about four seconds.
constexpr int kStepsPerTip = 40;
constexpr Range kTipFontSizes{20, 34};

std::vector<const JournalData::Entry*> UnlockedLore() {
    std::vector<const JournalData::Entry*> lore;
    for (const JournalData::Entry& entry : JournalData::Entries()) {
        if (entry.section == JournalData::Section::Lore && entry.unlocked()) lore.push_back(&entry);
    }
    return lore;
}

}  // namespace

std::string LoadingTips::Random() {
    SeededRandom& random = vandrel::Random();
    if (random.Chance(kLoreChance)) {
        // With no lore unlocked, the draw falls through to the plain tips, so Below is not asked
        // to pick from an empty list.
        if (const auto lore = UnlockedLore(); !lore.empty()) {
            const JournalData::Entry& entry = *lore[random.Below(static_cast<int>(lore.size()))];
            return Format("<color=#FFD27A>{0}</color>\n<size=85%>{1}</size>", Loc::T(entry.title), Loc::T(entry.text));
        }
    }
    return Loc::T(Tips[random.Below(Tips.size())]);
}

void LoadingMenu::Load(const std::string& levelName) {
    Show();
    ShowTip();
    Run(LoadShowProgress(levelName));
}

void LoadingMenu::ShowTip() {
    if (!tipText) tipText = CreateTipLabel();
    tipText->text = LoadingTips::Random();
}

// The name is taken by value, so the coroutine owns its copy whatever becomes of the caller's
// string.
Routine LoadingMenu::LoadShowProgress(std::string levelName) {
    progress = Scenes::LoadAsync(levelName);
    if (!progress) {
        Log::Warning(Format("[LoadingMenu] \"{0}\" could not be loaded.", levelName));
        Hide();
        co_return;
    }
    for (int step = 0; IsLoading(); ++step) {
        // Measured against kReady, so the bar is full when the load reaches that mark, and the
        // clamp holds it there.
        ShowProgress(Clamp01(progress->progress / SceneLoad::kReady));
        if (step % kStepsPerTip == 0) ShowTip();
        co_await WaitRealSeconds(kStepSeconds);
    }
}

void LoadingMenu::ShowProgress(float share) {
    if (loadingSlider) loadingSlider->SetValue(share);
    if (loadingProgress) loadingProgress->text = Format("{0} {1}%", Loc::T("Loading..."), RoundToInt(share * 100));
}

TextLabel& LoadingMenu::CreateTipLabel() {
    // The tip becomes a sibling of the progress label, or a child of the page when there is no
    // such label.
    Object& parent = loadingProgress ? *loadingProgress->Owner().Parent() : Owner();
    RichLabel& label = UiKit::Text(parent, "", kTipFontSizes.max, {0.92f, 0.9f, 0.98f}, Align::Center, true);
    label.autoSize = kTipFontSizes;
    UiRect& rect = RectOf(label).Stretch({0.12f, 0}, {0.88f, 0});
    rect.pivot = {0.5f, 0};
    rect.position = {0, 40};
    rect.size = {0, 150};
    return label;
}

}  // namespace vandrel
