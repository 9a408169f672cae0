/*
 * Play builds a mixer for each binding and a behaviour for each clip; updates then advance the
 * clock, weigh the clips and let the mixers blend them into their targets.
 */
#include "toolkit/timeline/timeline.h"

namespace vandrel {

float TimelineClip::WeightAt(float time) const {
    if (time < start || time >= start + seconds) return 0;
    // The nearer end sets the weight: with start 2, seconds 4 and fadeSeconds 1, times 2.5 and 5.5
    // both give 0.5.
    return fadeSeconds > 0 ? Clamp01(std::min(time - start, start + seconds - time) / fadeSeconds) : 1;
}

void TimelinePlayer::Play() {
    Stop();
    time = 0;
    for (const Binding& binding : bindings) {
        const auto& clips = binding.track->clips;
        TrackMixer& mixer = *mixers->emplace_back(binding.track->CreateMixer(clips.size()));
        for (std::size_t i = 0; i < clips.size(); ++i) mixer.inputs.at(i).behaviour = clips[i]->CreateBehaviour();
    }
}

void TimelinePlayer::OnUpdate() {
    time += Time::Delta();
    bool clipsLeft = false;
    for (std::size_t track = 0; track < mixers->size(); ++track) {
        // Mixers pair with bindings, and inputs with clips, by index, so these lists must not
        // change during play.
        const Binding& binding = bindings.at(track);
        TrackMixer& mixer = *(*mixers)[track];
        for (std::size_t i = 0; i < mixer.inputs.size(); ++i) {
            const TimelineClip& clip = *binding.track->clips[i];
            mixer.inputs[i].weight = clip.WeightAt(time);
            clipsLeft |= time < clip.start + clip.seconds;
        }
        mixer.ProcessFrame(binding.target);
    }
    // Checked after the mixers have run, so that they get one last frame with every weight at 0.
    if (!clipsLeft) Stop();
}

}  // namespace vandrel
