#include "playtest/playtest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

#include <unistd.h>

#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/gui/gui.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"

namespace vandrel {
namespace {

/// One to load a scene and start its components, and one for what they put off until the next frame.
constexpr int kFramesToSettle = 2;
/// While listening, how often the texts on screen are read: more than the on-screen translator takes to find a label.
constexpr int kFramesBetweenReadings = 20;

/// 64-bit FNV-1a.
struct Hasher {
    std::uint64_t hash = 0xcbf29ce484222325;

    void Add(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
    }
};

}  // namespace

Playtest::Playtest(GameDefinition game, const PlaytestOptions& options)
    : definition(std::move(game)), monkeyRandom(options.seed) {
    Log::SetReader([this](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(logMutex);
        logLines.push_back({level, std::string(text)});
        if (level == Log::Level::Exception) loggedExceptions.emplace_back(text);
    });
    if (const char* folder = std::getenv("VANDREL_HEAR")) {
        hearFolder = folder;
        Listen();
    }
    Files::SetDataFolder(options.dataFolder.empty() ? temporaryFolder.emplace().Path() : options.dataFolder);
    Files::SetSyncing(false);
    Clock::Set(options.now);
    SeedRandom(options.seed);
    Runtime::Resize(options.screenSize);
    // So that whole test suites can be played in another language.
    if (const char* language = std::getenv("VANDREL_LANG")) Preferences::SetString(Loc::kKey, language);

    DeviceServices& device = Device();
    device.info.uniqueId = StoredDeviceId("playtest");
    device.video = videos;
    device.analytics = recorder;
    device.store = recorder;
    device.vibrator = recorder;
}

Playtest::~Playtest() {
    Quit();
    if (listening) Loc::Listen(nullptr);
    if (!hearFolder.empty()) {
        try {
            WriteHeard(Format("{0}/{1}.txt", hearFolder, getpid()));
        } catch (const PlaytestFailure& failure) {
            std::cerr << failure.what() << '\n';
        }
    }
    Log::SetReader(nullptr);
}

void Playtest::Start(std::string_view scene) {
    if (stage == Stage::NotStarted) {
        stage = Stage::Running;
        Runtime::Start(definition, {App::ScreenWidth(), App::ScreenHeight()});
        Frames(kFramesToSettle);
    }
    if (scene.empty()) return;
    RequireRunning();
    if (!Scenes::Exists(scene)) throw PlaytestFailure(Format("There is no scene \"{0}\"", scene));
    Scenes::Load(scene);
    Frames(kFramesToSettle);
}

void Playtest::Quit() {
    if (std::exchange(stage, Stage::Quit) != Stage::Quit) Runtime::Quit();
}

void Playtest::RequireRunning() const {
    if (stage == Stage::NotStarted) throw PlaytestFailure("The game has not been started");
    if (stage == Stage::Quit) throw PlaytestFailure("The game has quit");
}

void Playtest::Frames(int count) {
    RequireRunning();
    for (int frame = 0; frame < count; ++frame, ++framesRun) {
        videos->Answer();
        Runtime::Step(FrameSeconds());
        if (listening) HearLabels();
    }
}

void Playtest::Listen() {
    listening = true;
    Loc::Listen([this](std::string_view english) {
        if (!english.empty() && HearsSource()) textsAsked.emplace(english);
    });
}

bool Playtest::HearsSource() {
    // In another language the labels hold translations, and the on-screen translator asks for any label whose English
    // it cannot find, such as one put together from translated pieces. Back in English, such a label keeps its words
    // until its code writes it again, and the translator asks for it once more. None of that is a text to translate.
    spokeOnlyEnglish = spokeOnlyEnglish && Loc::IsEnglish();
    return spokeOnlyEnglish;
}

void Playtest::WriteHeard(const std::string& path) const {
    std::ofstream file(path);
    for (const auto& [kind, texts] : {std::pair{"T", &textsAsked}, std::pair{"L", &textsShown},
                                      std::pair{"S", &textsSeen}, std::pair{"C", &textsClipped}}) {
        for (const std::string& text : *texts) {
            file << kind << '\t' << ReplaceAll(ReplaceAll(text, "\n", "\\n"), "\t", "\\t") << '\n';
        }
    }
    if (!file.flush()) throw PlaytestFailure("Cannot write " + path);
}

void Playtest::HearLabels() {
    if (HearsSource()) {
        for (const TextLabel* label : FindAll<TextLabel>()) {
            // English gives counted words their forms: "+1 coin" came from "+1 coins".
            if (!Trim(label->text).empty()) textsShown.insert(Loc::SourceOf(label->text, Loc::Current()));
        }
    }
    // A text counts once a player can read it: when a label still shows it at the next reading. The on-screen
    // translator takes a few frames to find a new label.
    if (framesRun % kFramesBetweenReadings != 0) return;
    std::unordered_map<EntityId, std::string> reading;
    for (const TextLabel* label : Gui::VisibleLabels()) {
        std::string text = label->ShownText();
        if (Trim(text).empty()) continue;
        if (const auto before = lastReading.find(label->Id()); before != lastReading.end() && before->second == text) {
            if (label->IsClipped()) textsClipped.insert(text);
            textsSeen.insert(text);
        }
        reading.emplace(label->Id(), std::move(text));
    }
    lastReading = std::move(reading);
}

void Playtest::Seconds(double seconds) { Frames(FramesIn(seconds)); }

void Playtest::SetFrameRate(int rate) {
    if (rate < 1) throw PlaytestFailure(Format("A frame rate of {0} a second cannot run", rate));
    framesPerSecond = rate;
}

void Playtest::Until(const std::function<bool()>& done, double limitSeconds, std::string_view what) {
    RequireRunning();
    for (int framesLeft = FramesIn(limitSeconds); !done(); --framesLeft) {
        if (framesLeft <= 0) FailOnScreen(Format("Waited {0} s in vain for {1}", limitSeconds, what));
        Frames();
    }
}

void Playtest::UntilScene(std::string_view scene, double limitSeconds) {
    Until([scene] { return Scenes::Current() == scene; }, limitSeconds, Format("the scene {0}", scene));
}

void Playtest::Suspend() {
    RequireRunning();
    Runtime::SetSuspended(true);
}

void Playtest::Resume() {
    RequireRunning();
    Runtime::SetSuspended(false);
    Frames();
}

void Playtest::Resize(Int2 screenSize) {
    Runtime::Resize(screenSize);
    if (stage == Stage::Running) Frames();
}

std::vector<Object*> Playtest::ObjectsNamed(std::string_view prefix) const {
    std::vector<Object*> found = AllObjects();
    std::erase_if(found, [prefix](const Object* object) { return !object->Name().starts_with(prefix); });
    return found;
}

std::uint64_t Playtest::WorldHash() const {
    Hasher hasher;
    for (const Object* object : AllObjects()) {
        hasher.Add(std::as_bytes(std::span(object->Name())));
        hasher.Add(std::as_bytes(std::span(&object->Local(), 1)));
    }
    return hasher.hash;
}

std::vector<AnalyticsEvent> Playtest::TakeEvents() { return std::exchange(recorder->events, {}); }

std::vector<std::string> Playtest::TakeEventIds() {
    std::vector<std::string> ids;
    for (AnalyticsEvent& event : TakeEvents()) ids.push_back(std::move(event.id));
    return ids;
}

std::vector<LogLine> Playtest::TakeLog() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(logLines, {});
}

std::vector<std::string> Playtest::TakeExceptions() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(loggedExceptions, {});
}

int Playtest::Logged(std::string_view text) const {
    const std::scoped_lock lock(logMutex);
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const LogLine& line) { return Contains(line.text, text); }));
}

void Playtest::FailOnScreen(const std::string& message) const {
    throw PlaytestFailure(Format("{0}. Scene {1} shows: {2}", message, Scenes::Current(), Join(Texts(), " | ")));
}

}  // namespace vandrel
