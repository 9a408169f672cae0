/*
 * Connects the dragon's level-up signal to the HUD, so that each new level brings a toast and a
 * sound.
 */
#include "game/ui/level_up_notice.h"

#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/progress/dragon_levels.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel::LevelUpNotice {
namespace {

constexpr float kToastSeconds = 4;

void Show(int level) {
    // The number is already in the sentence when it goes to Loc::T.
    HudToast::Show(Loc::T(Format("Your dragon reached level {0}!  +2% health and damage", level)), kToastSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
}

}  // namespace

void Boot() { DragonLevels::LeveledUp().Connect(Show); }

}  // namespace vandrel::LevelUpNotice
