/*
 * Decides which dragon skins may be worn, and puts the equipped one on a model. The colour table
 * defines which names exist, and the unlock test asks the story, the pass and the achievements in
 * turn. That test guards both storing a choice and reading it back, so a stored skin that is
 * locked shows as the natural one.
 */
#include "engine/device/preferences.h"
#include "game/core/model_tint.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/story_data.h"
#include "game/progress/story_progress.h"

namespace vandrel::OpenWorldProgress {
namespace {

struct Skin {
    std::string_view name;
    Color tint;
};

// Row order is menu order, through `SkinNames`. Names are matched exactly, case included, against
// the skin names of endings and achievements, so rename them together.
constexpr Skin kSkins[] = {
    {kNaturalSkin, kWhite},
    {"Ember", {1.25f, 0.6f, 0.4f}},
    {"Gold", {1.35f, 1.1f, 0.45f}},
    {"Jade", {0.55f, 1.2f, 0.7f}},
    {"Frost", {0.6f, 0.85f, 1.35f}},
    {"Shadow", {0.35f, 0.3f, 0.4f}},
    {"Crimson", {1.3f, 0.35f, 0.35f}},
    {"Storm", {0.7f, 0.75f, 0.95f}},
    {"Royal", {0.85f, 0.5f, 1.3f}},
    {"Sunfire", {1.4f, 0.95f, 0.35f}},
    {"Moonlit", {0.75f, 0.8f, 1.25f}},
    {"Dawn", {1.3f, 0.95f, 0.8f}},
    {"Cinder", {0.45f, 0.3f, 0.3f}},
    {"Silverwing", {0.9f, 1.0f, 1.4f}},
    {"Starfire", {1.45f, 0.75f, 0.3f}},
    {"Abyss", {0.3f, 0.45f, 0.85f}},
    {"Emberking", {1.45f, 0.55f, 0.25f}},
    {"Frostcrown", {0.75f, 0.95f, 1.45f}},
    {"Stormcaller", {0.55f, 0.6f, 1.35f}},
    {"Sunblaze", {1.5f, 1.2f, 0.4f}},
    {"Nightshade", {0.4f, 0.25f, 0.55f}},
    {"Wildbloom", {0.7f, 1.35f, 0.55f}},
};

const Skin* FindSkin(std::string_view name) {
    const Skin* found = std::ranges::find(kSkins, name, &Skin::name);
    return found == std::end(kSkins) ? nullptr : found;
}

}  // namespace

const std::vector<std::string>& SkinNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Skin& skin : kSkins) list.emplace_back(skin.name);
        return list;
    }();
    return names;
}

Color SkinColor(std::string_view skin) {
    const Skin* found = FindSkin(skin);
    return found ? found->tint : kWhite;
}

bool SkinUnlocked(std::string_view skin) {
    // An unknown name stops here, so no later test can unlock a skin that has no colour.
    if (!FindSkin(skin)) return false;
    if (skin == kNaturalSkin || skin == "Starfire" || skin == "Abyss") return true;
    if (skin == "Sunfire") return StoryProgress::PlusDone();
    for (const StoryData::Ending& ending : StoryData::Endings()) {
        // Returns the answer either way, so an ending's skin depends on that ending alone: "Dawn"
        // stays locked until "peace" has been seen, whatever the pass holds.
        if (ending.skin == skin) return StoryData::EndingSeen(ending.id);
    }
    // The login gift's skin is stored in the same way as the pass's.
    if (DragonPass::SkinUnlocked(skin)) return true;
    return std::ranges::any_of(All(), [&](const Achievement& row) { return row.skin == skin && row.Done(); });
}

std::string EquippedSkin() {
    const std::string stored = Preferences::GetString(SkinKey);
    return SkinUnlocked(stored) ? stored : std::string(kNaturalSkin);
}

void SetEquippedSkin(std::string_view skin) {
    if (SkinUnlocked(skin)) Preferences::StoreString(SkinKey, skin);
}

void ApplySkin(const Object& dragon) {
    const std::string skin = EquippedSkin();
    // Natural passes no tint at all, not white.
    TintModel(dragon, skin == kNaturalSkin ? std::nullopt : std::optional(SkinColor(skin)));
}

}  // namespace vandrel::OpenWorldProgress
