#pragma once

#include <deque>
#include <functional>

#include "game/progress/story_data.h"
#include "game/story/story_dialogue_ui.h"

namespace vandrel {

/// The queue that every spoken line goes through. A line shows as a cinematic's subtitle, else in the dialogue bar,
/// else in the scene's own box, else as a line of the HUD.
class StoryDialogue {
public:
    /// Whose face to show for a speaker's English name; null for none.
    using BodyFinder = std::function<Object*(std::string_view speaker)>;

    struct Parts {
        /// Empty for a line that names none.
        std::string_view speaker;
        std::string_view words;
    };

    static Parts Split(std::string_view line);
    static Color SpeakerColor(std::string_view speaker);
    /// With its speaker in bold and in colour.
    static std::string Format(std::string_view line);
    /// How long a line shows.
    static float LineSeconds(std::string_view line);
    static float Seconds(const StoryData::Lines& lines);

    /// Finds or makes the places where lines show.
    void Build();
    void Say(std::string line) { queue.push_back(std::move(line)); }
    void Say(const StoryData::Lines& lines) { queue.insert(queue.end(), lines.begin(), lines.end()); }
    /// Nothing is being said, and nothing waits.
    bool IsQuiet() const { return queue.empty() && timer <= 0; }
    void Update(const BodyFinder& speakerBody);
    void HideBox() const;

private:
    void FindDialogueBox();
    void Show(const BodyFinder& speakerBody) const;

    std::deque<std::string> queue;
    /// In English; empty for none.
    std::string line;
    float timer = 0;
    bool subtitled = false;

    Ref<StoryDialogueUi> bar;
    Ref<Object> box;
    Ref<RichLabel> boxText;
    Ref<TextLabel> fallback;
};

}  // namespace vandrel
