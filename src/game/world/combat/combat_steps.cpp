/*
 * Holds steps shared by the fighting modes, with no state kept here but the signal behind
 * RacingWanted. Hunting goes through the AI control below an enemy, the coin offer ends in the
 * wallet, and IsRacing takes its answer from whatever is connected to the signal.
 */
#include "game/world/combat/combat_steps.h"

#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/navigation/navigation.h"
#include "game/core/wallet.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/rewarded_ad_offer.h"
#include "toolkit/creature/ai_brain.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel::CombatSteps {

Component& AddNavArea(Object& root, float width, float height) {
    return root.AddWith<NavArea>([&](NavArea& area) { area.size = {width, height, width}; });
}

std::optional<float> GroundSpread(const TerrainList& terrains, Vec3 center, float radius) {
    constexpr int kSamples = 8;
    Range heights{kInfinity, -kInfinity};
    for (int k = 0; k < kSamples; ++k) {
        // Eight samples stand 45 degrees apart. One of them without ground voids the whole result,
        // so a ring partly off the terrain has no spread.
        const auto ground =
            OpenWorldPlacement::GroundHeight(terrains, center + OnCircle(360.0f * k / kSamples, radius), 0);
        if (!ground) return std::nullopt;
        heights = {std::min(heights.min, *ground), std::max(heights.max, *ground)};
    }
    return heights.max - heights.min;
}

Vec3 FlatForward(const Creature& creature) { return YawDirection(creature.Yaw()); }

void Hunt(const Creature& enemy, const Creature& player) {
    auto* control = enemy.Owner().GetBelow<AiControl>();
    // Callers may repeat this every frame, so a target that is already right is not set again.
    if (control && control->Target() != &player.Owner()) control->SetTarget(&player.Owner());
}

void HuntIfIdle(const Creature& enemy, const Creature& player) {
    const auto* brain = enemy.Owner().GetBelow<AiBrain>();
    // An enemy without a brain is sent hunting; one whose brain is switched off, or is on but not
    // patrolling, is left alone.
    if (!brain || (brain->IsEnabled() && brain->IsPatrolling())) Hunt(enemy, player);
}

void OfferDoubleCoins(int coins, float seconds) {
    RewardedAdOffer::Offer(Format("Double coins\n+{0} (ad)", coins), seconds, [coins] { Wallet::Pay(coins); });
}

void ShowLine(TextLabel* line, std::string text, Color color) {
    if (line) line->color = color;
    OpenWorldHud::SetLine(line, std::move(text));
}

Signal<bool&>& RacingWanted() {
    static Signal<bool&> wanted;
    return wanted;
}

bool IsRacing() {
    bool racing = false;
    RacingWanted().Emit(racing);
    return racing;
}

}  // namespace vandrel::CombatSteps
