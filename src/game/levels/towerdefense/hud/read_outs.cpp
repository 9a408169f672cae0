/*
 * Keeps the labels for currency, base health and waves in step with the level. They connect to its
 * signals at the start and rewrite their text when one arrives. Currency and health are also drawn
 * once straight away, while the wave display stays hidden until the first wave change.
 */
#include "game/levels/towerdefense/hud/read_outs.h"

#include "engine/device/log.h"
#include "engine/gui/canvas.h"
#include "engine/math/format.h"
#include "game/levels/towerdefense/flow/level_manager.h"

namespace vandrel::TowerDefense {

void CurrencyUI::OnStart() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level) return Log::Warning("[UI] No level manager to get currency from");
    const auto show = [this, level] { display->text = std::to_string(level->currency.CurrentCurrency()); };
    level->currency.currencyChanged.Connect(this, show);
    show();
}

void PlayerBaseHealth::OnStart() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level) return;
    const auto show = [this, level](const HealthChangeInfo&) {
        display->text = Format("{0}", level->GetAllHomeBasesHealth());
    };
    for (PlayerHomeBase* base : level->homeBases) base->configuration.damaged.Connect(this, show);
    // The text is read from the level and not from the signal's argument, so an empty one will do
    // for the first drawing.
    show({});
}

void WaveUI::OnStart() {
    Owner().Get<Canvas>()->SetEnabled(false);
    const Ref<WaveManager> waves = Ref(LevelManager::Instance())->Waves();
    waves->waveChanged.Connect(this, [this, waves] {
        Owner().Get<Canvas>()->SetEnabled(true);
        display->text = Format("{0}/{1}", waves->WaveNumber(), waves->TotalWaves());
    });
}

void WaveUI::OnUpdate() {
    // Read every frame, because waveChanged is used for the wave number and does not drive the
    // fill.
    if (const LevelManager* level = LevelManager::Instance()) waveFillImage->fillAmount = level->Waves().WaveProgress();
}

}  // namespace vandrel::TowerDefense
