#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/device/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "playtest/scripted_services.h"
#include "playtest/temporary_folder.h"

namespace vandrel {

/// Something that a playtest was asked to do could not be done. The message says what, and what the screen showed.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    /// Empty for a temporary one.
    std::string dataFolder;
    /// The phone is in UTC.
    DateTime now = Clock::UtcNow();
    int seed = 1;
    Int2 screenSize{1280, 720};
};

struct LogLine {
    Log::Level level = Log::Level::Log;
    std::string text;
};

/// A place to draw from instead of the main camera's. The game never notices.
struct FreeCamera {
    Vec3 position;
    float pitch = 0;
    float yaw = 0;
    float fieldOfView = 60;
};

struct FrameMeasurement {
    double meanMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    /// The most in any frame; 0 without drawing.
    int triangles = 0;
    int vertices = 0;
    int drawCalls = 0;
    /// Of all frames: draws that made the driver build code (FrameStats::firstDraws).
    int firstDraws = 0;
    int objects = 0;
    double rssMiB = 0;
};

/// Runs a game without a window, on a clock of its own, on an English phone whose services are scripted.
/// There is one in a process. Whatever fails throws PlaytestFailure.
class Playtest {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    /// Sets up the device; preferences and files can be arranged between this and Start.
    explicit Playtest(GameDefinition game, const PlaytestOptions& options = {});
    Playtest(const Playtest&) = delete;
    ~Playtest();

    /// Boots the game unless it runs already; with a scene, then loads that.
    void Start(std::string_view scene = {});
    /// Ends the game as the app does. A request to quit from the game only shows in Runtime::QuitRequested.
    void Quit();

    // Time.

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// Frames a second of the clock, 60 until set: a slow phone's steps are longer, not fewer seconds.
    void SetFrameRate(int framesPerSecond);
    float FrameSeconds() const { return 1.0f / static_cast<float>(framesPerSecond); }
    int FramesIn(double seconds) const { return RoundToInt(seconds * framesPerSecond); }
    /// Runs frames until `done` holds. `what` completes "Waited 5 s in vain for ...".
    void Until(const std::function<bool()>& done, double limitSeconds, std::string_view what = "the condition");
    /// Runs frames until a visible label contains `text`, and returns all that the label says.
    std::string Until(std::string_view text, double limitSeconds);
    void UntilScene(std::string_view scene, double limitSeconds);
    void Suspend();
    void Resume();

    // The screen.

    /// What the visible labels say, without tags, in drawing order.
    std::vector<std::string> Texts() const;
    std::vector<std::string> ClippedTexts() const;
    /// Whether a visible label contains `text`.
    bool Shows(std::string_view text) const;
    void Resize(Int2 screenSize);
    void SetFreeCamera(std::optional<FreeCamera> camera) { freeCamera = camera; }
    Bitmap Capture();
    /// Writes a PNG file.
    void Shot(const std::string& path);
    /// `frame` runs each frame in its own way, such as with the pilot at the controls.
    FrameMeasurement Measure(double seconds, bool draw = false, const Action& frame = {});

    // The player's hands. Positions are pixels from the bottom left, and each call runs the frames that it needs.

    /// Touches the uncovered control with that label or object name, in any case, scrolling it into sight if need be.
    void Tap(std::string_view labelOrName);
    /// Whether Tap would find something. It may scroll.
    bool CanTap(std::string_view labelOrName);
    /// Where Tap would touch.
    Vec2 Locate(std::string_view labelOrName);
    void TapAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, Vec2 position);
    void Hold(Key key, bool down = true);
    void Hold(PadButton button, bool down = true);
    /// Down for a frame, then up.
    void Press(Key key);
    void Press(PadButton button);
    void ConnectPad(bool connected = true);
    void SetAxis(PadAxis axis, float value);
    /// Random touches, keys and suspends.
    void Monkey(double seconds);

    // What happened.

    /// The active objects whose names begin so.
    std::vector<Object*> ObjectsNamed(std::string_view prefix) const;
    /// Of the names and places of all active objects: equal runs give equal hashes.
    std::uint64_t WorldHash() const;
    /// Each Take returns what came since its last call.
    std::vector<AnalyticsEvent> TakeEvents();
    std::vector<std::string> TakeEventIds();
    std::vector<LogLine> TakeLog();
    std::vector<std::string> TakeExceptions();
    /// How many of the lines that TakeLog would return contain `text`.
    int Logged(std::string_view text) const;

    /// From now on, gathers every text that the game asks to translate and every text that an active label holds,
    /// until it first speaks another language, and in any language what visible labels show.
    void Listen();
    /// Writes what Listen gathered, sorted, one text a line: "T", a tab and a text that was asked for, "L", a tab
    /// and what a label held, "S" and what a visible label showed, or "C" and what one showed that did not fit; line
    /// breaks and tabs in the text are written as \n and \t.
    /// A playtest listens from the start when the environment's VANDREL_HEAR names a folder, and then writes there
    /// as it ends, so that whole test suites can gather the texts to translate. VANDREL_LANG names the language
    /// that it speaks unless it chooses one itself.
    void WriteHeard(const std::string& path) const;
    /// Throws unless the game has started and not yet quit.
    void RequireRunning() const;

    ScriptedVideo& Videos() { return *videos; }
    ServiceRecorder& Recorded() { return *recorder; }

protected:
    bool HasStarted() const { return stage != Stage::NotStarted; }

private:
    enum class Stage { NotStarted, Running, Quit };

    void RequirePad() const;
    /// Adds the scene and what the screen says to the message.
    [[noreturn]] void FailOnScreen(const std::string& message) const;
    void DrawFromChosenCamera(const Action& draw) const;
    void MonkeyAround();
    void HearLabels();
    /// Whether what the game asks to translate, and what its labels hold, is the English of its sources: so long as
    /// it has spoken nothing else.
    bool HearsSource();

    GameDefinition definition;
    std::optional<TemporaryFolder> temporaryFolder;
    Stage stage = Stage::NotStarted;
    std::shared_ptr<ScriptedVideo> videos = std::make_shared<ScriptedVideo>();
    std::shared_ptr<ServiceRecorder> recorder = std::make_shared<ServiceRecorder>();
    std::optional<FreeCamera> freeCamera;
    SeededRandom monkeyRandom;
    std::int64_t framesRun = 0;
    int framesPerSecond = kFramesPerSecond;
    bool listening = false;
    bool spokeOnlyEnglish = true;
    std::set<std::string> textsAsked;
    std::set<std::string> textsShown;
    std::set<std::string> textsSeen;
    std::set<std::string> textsClipped;
    /// What each visible label showed when the screen was last read.
    std::unordered_map<EntityId, std::string> lastReading;
    std::string hearFolder;

    mutable std::mutex logMutex;
    std::vector<LogLine> logLines;
    std::vector<std::string> loggedExceptions;
};

}  // namespace vandrel
