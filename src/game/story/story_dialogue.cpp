/*
 * Plays spoken lines one after another and decides where each one shows. Update takes the next
 * line from the queue when the timer runs out, and calls Show when the line changes or a cinematic
 * starts or stops. Lines are kept in English, which drives their timing, voice and speaker's body;
 * Show translates them for display.
 */
#include "game/story/story_dialogue.h"

#include "engine/gui/canvas.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/ui/open_world_hud.h"
#include "game/world/story_cinematic.h"
#include "toolkit/timeline/timeline.h"

namespace vandrel {
namespace {

constexpr std::size_t kLongestName = 30;  ///< Characters.
constexpr float kSecondsPerCharacter = 0.055f;
constexpr float kSecondsPerLine = 1.5f;
constexpr Range kLineSeconds{3, 7.5f};

// The same colour twice, as markup and as a value; change both together.
struct Voice {
    const char* hex;
    Color color;
};

Voice VoiceOf(std::string_view speaker) {
    if (speaker == "Ashka") return {"#FFD27A", {1, 0.82f, 0.48f}};
    if (speaker.starts_with("Kael")) return {"#CFE3FF", {0.81f, 0.89f, 1}};
    return {"#FF7A6A", {1, 0.48f, 0.42f}};
}

}  // namespace

// The parts are views into the line, so its text must outlive them. A line without a colon, with
// one in first place or with too long a name counts as words alone.
StoryDialogue::Parts StoryDialogue::Split(std::string_view line) {
    const std::size_t colon = line.find(':');
    // Decoding counts characters, not bytes: 20 Cyrillic letters take 40 bytes and still pass as a
    // name.
    if (colon == 0 || colon == line.npos || DecodeUtf8(line.substr(0, colon)).size() > kLongestName) return {{}, line};
    return {line.substr(0, colon), Trim(line.substr(colon + 1))};
}

Color StoryDialogue::SpeakerColor(std::string_view speaker) { return VoiceOf(speaker).color; }

std::string StoryDialogue::Format(std::string_view line) {
    const std::string_view speaker = Split(line).speaker;
    if (speaker.empty()) return std::string(line);
    // The qualifier is needed because the member Format hides the free function. The rest of the
    // line keeps its colon and spacing.
    return vandrel::Format("<color={0}><b>{1}</b></color>{2}", VoiceOf(speaker).hex, speaker,
                           line.substr(speaker.size()));
}

float StoryDialogue::LineSeconds(std::string_view line) {
    // size() counts bytes, the speaker's name included. 20 bytes give 2.6, raised to 3; 60 give
    // 4.8; from 110 on it stays at 7.5.
    return Clamp(line.size() * kSecondsPerCharacter + kSecondsPerLine, kLineSeconds.min, kLineSeconds.max);
}

float StoryDialogue::Seconds(const StoryData::Lines& lines) {
    float seconds = 0;
    for (const std::string& spoken : lines) seconds += LineSeconds(spoken);
    return seconds;
}

void StoryDialogue::Build() {
    fallback = OpenWorldHud::CreateLine("Story Dialogue UI", {75, -300});
    FindDialogueBox();
    bar = StoryDialogueUi::Create();
}

void StoryDialogue::FindDialogueBox() {
    const Canvas* canvas = OpenWorldHud::HudCanvas();
    Object* found = canvas ? canvas->Owner().FindChild("Dialogue") : nullptr;
    if (!found) return;
    for (TimelinePlayer* timeline : found->GetAllBelow<TimelinePlayer>(Inactive::Include)) timeline->Stop();
    for (Graphic* graphic : found->GetAllBelow<Graphic>(Inactive::Include)) graphic->catchesPointer = false;
    boxText = found->GetBelow<RichLabel>(Inactive::Include);
    // Set only together with a label, so Show can write to boxText whenever box is set.
    if (boxText) box = found;
    HideBox();
}

void StoryDialogue::HideBox() const {
    if (box) box->SetActive(false);
}

void StoryDialogue::Update(const BodyFinder& speakerBody) {
    // A line moves between the subtitles and the bar when a cinematic starts or ends under it.
    bool changed = std::exchange(subtitled, StoryCinematic::Playing()) != StoryCinematic::Playing();
    timer -= Time::Delta();
    // The timer keeps falling while idle, so a line said into silence starts on the next Update.
    // The second test keeps an idle queue from calling Show every frame.
    if (timer <= 0 && !(line.empty() && queue.empty())) {
        changed = true;
        line.clear();
        if (!queue.empty()) {
            line = std::move(queue.front());
            queue.pop_front();
            timer = LineSeconds(line);
        }
    }
    if (changed) Show(speakerBody);
}

void StoryDialogue::Show(const BodyFinder& speakerBody) const {
    HideBox();
    OpenWorldHud::SetLine(fallback, "");
    const std::string translated = line.empty() ? "" : Loc::T(line);
    // Subtitle stands first so that it is called for an empty line too.
    if (StoryCinematic::Subtitle(Format(translated)) || line.empty()) {
        if (bar) bar->Hide();
    } else if (bar) {
        const std::string_view speaker = Split(line).speaker;
        // Voice and body go by the English name, the label by the translated one.
        const Parts shown = Split(translated);
        bar->Show(std::string(shown.speaker), std::string(shown.words), SpeakerColor(speaker), speakerBody(speaker));
    } else if (box) {
        box->SetActive(true);
        boxText->text = Format(translated);
    } else {
        OpenWorldHud::SetLine(fallback, translated);
    }
}

}  // namespace vandrel
