#pragma once

#include <deque>

#include "engine/device/desktop_services.h"

namespace vandrel {

/// Videos that take no time and end as they are told to. Callbacks come from another thread, as a phone's do, but
/// between two frames while the game waits, so that every run is the same.
class ScriptedVideo final : public VideoService {
public:
    enum class Outcome {
        Reward,
        Skip,    ///< Closed early.
        Silent,  ///< Asked to play, and never heard of again.
        Fail,    ///< Reports that it could not be shown.
        None,    ///< No video is ready.
    };

    Outcome outcome = Outcome::Reward;
    std::optional<std::string> consentError;
    std::optional<std::string> loadError;
    int loads = 0;
    int shows = 0;

    void GatherConsent(Completion done) override;
    bool CanRequestVideos() const override { return true; }
    void Initialize(std::function<void()> done) override;
    void Load(const std::string& unitId, Completion done) override;
    bool IsReady() const override { return loaded && !loadError && !playing && outcome != Outcome::None; }
    void Show(ShowCallbacks callbacks) override;

    /// Gives every answer that is owed. Playtest calls it before each frame.
    void Answer();

private:
    void Play(const ShowCallbacks& callbacks);

    bool loaded = false;
    bool playing = false;
    std::deque<std::function<void()>> owed;
};

/// Writes down what the game asks of the other services.
struct ServiceRecorder final : AnalyticsService, StoreService, Vibrator {
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> links;
    std::vector<int> vibrations;
    int reviewRequests = 0;

    void Send(const AnalyticsEvent& event) override { events.push_back(event); }
    void RequestReview() override { ++reviewRequests; }
    bool OpenLink(const std::string& url) override;
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
};

}  // namespace vandrel
