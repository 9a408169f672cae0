/*
 * Builds a generated music clip, hands it to the sound manager at start and stops the music when
 * the component is destroyed; without a manager it does nothing.
 */
#include "game/menu/menu_music.h"

#include "game/core/generated_music.h"
#include "game/menu/sound_manager.h"

namespace vandrel {
namespace {

AudioClipPtr CalmTheme() {
    // The stream callback shares ownership of the generator, which therefore lives as long as any
    // clip that can still ask it for samples.
    const auto music = std::make_shared<GeneratedMusic>();
    music->padVol.Set(0.55f);
    music->arpVol.Set(0.25f);
    music->bellVol.Set(0.2f);
    music->master.Set(0.55f);
    return std::make_shared<AudioClip>(AudioClip{
        .name = "Menu Music",
        .sampleRate = kSoundRate,
        .stream = [music](std::span<float> buffer) { music->OnMusic(buffer); },
    });
}

}  // namespace

void MenuMusic::OnStart() {
    Quillon::SoundManager* manager = Quillon::SoundManager::Instance();
    if (!manager) return;
    manager->background.clip = CalmTheme();
    manager->PlayMusic(manager->background);
}

void MenuMusic::OnDestroy() {
    if (Quillon::SoundManager* manager = Quillon::SoundManager::Instance()) manager->StopMusic();
}

}  // namespace vandrel
