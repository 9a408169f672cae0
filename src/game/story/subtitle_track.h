#pragma once

#include <string>

#include "toolkit/timeline/timeline.h"

namespace vandrel {

struct SubtitleBehaviour : ClipBehaviour {
    std::string SubtitleText;
};

struct SubtitleClip : TimelineClip {
    std::shared_ptr<ClipBehaviour> CreateBehaviour() const override;

    std::string subtitleText;
};

/// Shows the last clip that has any weight, as opaque as that weight.
struct SubtitleMixer : TrackMixer {
    void ProcessFrame(Component* bound) override;
};

/// A timeline track of subtitles. Bind it to a rich label: it ignores anything else.
struct SubtitleTrack : TimelineTrack {
    std::shared_ptr<TrackMixer> CreateMixer(std::size_t inputCount) const override;
};

}  // namespace vandrel
