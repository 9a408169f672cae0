#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

// Authored cut-scenes: tracks of clips, each track bound to something in the scene.
namespace vandrel {

/// What a clip is while it plays.
struct ClipBehaviour {
    virtual ~ClipBehaviour() = default;
};

/// A stretch of a track. Times are in seconds.
struct TimelineClip {
    virtual ~TimelineClip() = default;
    virtual std::shared_ptr<ClipBehaviour> CreateBehaviour() const = 0;

    /// 0..1: 0 outside the clip, and rising and falling over its fades.
    float WeightAt(float time) const;

    float start = 0;
    float seconds = 1;
    float fadeSeconds = 0;
};

/// Blends a track's clips into whatever the track is bound to.
struct TrackMixer {
    struct Input {
        std::shared_ptr<ClipBehaviour> behaviour;
        float weight = 0;
    };

    virtual ~TrackMixer() = default;
    /// `bound` may be null.
    virtual void ProcessFrame(Component* bound) = 0;

    /// One for each clip, in the track's order.
    std::vector<Input> inputs;
};

struct TimelineTrack {
    virtual ~TimelineTrack() = default;
    virtual std::shared_ptr<TrackMixer> CreateMixer(std::size_t inputCount) const = 0;

    std::vector<std::shared_ptr<const TimelineClip>> clips;
};

/// Plays its tracks once, on game time.
class TimelinePlayer : public Component {
public:
    struct Binding {
        std::shared_ptr<const TimelineTrack> track;
        Ref<Component> target;
    };

    std::vector<Binding> bindings;

    /// From the beginning.
    void Play();
    void Stop() { mixers->clear(); }
    bool IsPlaying() const { return !mixers->empty(); }

private:
    void OnUpdate() override;

    Transient<std::vector<std::shared_ptr<TrackMixer>>> mixers;
    float time = 0;
};

}  // namespace vandrel
