#pragma once

#include <array>

#include "engine/gui/label.h"
#include "engine/render/renderers.h"
#include "game/world/explore/activities.h"

namespace vandrel {

class Creature;

/// Walks a new player through the open world, one instruction at a time, with a beam over the place to go. It resumes
/// where it stopped, and never returns once it is finished.
class OpenWorldGuide : public Component {
public:
    enum class Step { Fly, Coins, Eggs, Dive, Items, Race, Camp, Burn, Nest, Treasure, Secrets, Done };

    static constexpr int kStepCount = static_cast<int>(Step::Done);
    static constexpr std::string_view StepKey = "OW_GuideStep";
    /// In English, by step.
    static const std::array<std::string_view, kStepCount> Instructions, WellDone;

    /// The next visit starts from the first step.
    static void ResetGuide();

    Color beamColor{1, 0.85f, 0.3f};
    float beamHeight = 140;
    float beamWidth = 3;
    float stepTimeout = 120;  ///< Seconds.
    float pauseBetweenSteps = 2.5f;
    float campLookDistance = 150;  ///< Metres along the ground.

    bool IsRunning() const { return step != Step::Done; }
    Step CurrentStep() const { return step; }
    std::string CurrentText() const { return guideText ? guideText->text : ""; }
    bool BeamVisible() const { return beam && beam->IsEnabled(); }
    Vec3 BeamPosition() const { return beam ? beam->Position() : Vec3{}; }
    /// Starts again from the first step, now.
    void Replay();

private:
    void OnStart() override { Run(Resume()); }
    void OnUpdate() override;
    Routine Resume();
    Routine SayFarewell();
    void SetUp();
    void BeginStep(Step next);
    void BeginNextStep() { BeginStep(Step{static_cast<int>(step) + 1}); }
    void ShowInstruction(Vec3 player);

    bool HasActivity() const;
    /// The count that the step waits to see rise; 0 for a step without one.
    int Tally() const;
    std::optional<Vec3> Target(Vec3 player) const;
    bool IsStepDone(const Creature& player) const;

    Step step = Step::Fly;
    bool initialized = false;
    float stepTime = 0;
    bool showingWellDone = false;
    float pause = 0;
    int startTally = 0;
    Activities activities;
    Ref<TextLabel> guideText;
    Ref<LineRenderer> beam;
};

}  // namespace vandrel
