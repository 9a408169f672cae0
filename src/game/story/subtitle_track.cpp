/*
 * Turns subtitle clips into text on a label: each clip hands its text to a behaviour, and the
 * mixer chooses among these by weight.
 */
#include "game/story/subtitle_track.h"

#include "engine/gui/label.h"

namespace vandrel {

std::shared_ptr<ClipBehaviour> SubtitleClip::CreateBehaviour() const {
    auto behaviour = std::make_shared<SubtitleBehaviour>();
    behaviour->SubtitleText = subtitleText;
    return behaviour;
}

std::shared_ptr<TrackMixer> SubtitleTrack::CreateMixer(std::size_t inputCount) const {
    auto mixer = std::make_shared<SubtitleMixer>();
    mixer->inputs.resize(inputCount);
    return mixer;
}

void SubtitleMixer::ProcessFrame(Component* bound) {
    auto* label = dynamic_cast<RichLabel*>(bound);
    if (!label) return;
    // Blanked first, so no old text lingers in a gap between clips.
    label->text.clear();
    label->color = kWhite.WithAlpha(0);
    for (const Input& input : inputs) {
        const auto* subtitle = dynamic_cast<const SubtitleBehaviour*>(input.behaviour.get());
        if (!subtitle || input.weight <= 0) continue;
        // Later inputs overwrite earlier ones: weights 0.7 and 0.3 show the second text at 0.3.
        label->text = subtitle->SubtitleText;
        label->color.a = input.weight;
    }
}

}  // namespace vandrel
