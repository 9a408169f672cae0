#include "game/ui/localized_text_scanner.h"

#include "engine/scene/scene.h"
#include "game/core/loc.h"

namespace vandrel {
namespace {

constexpr float kRescanSeconds = 0.3f;
constexpr int kRescanFrames = 15;
constexpr float kSmallestShare = 0.55f;
constexpr float kSmallestSize = 8;

/// A translation is often longer than the English that the label was sized for.
void MakeRoom(TextLabel& label) {
    const bool rich = dynamic_cast<RichLabel*>(&label) != nullptr;
    const float smallest = label.fontSize * kSmallestShare;
    if (!label.autoSize) {
        label.autoSize = Range{std::max(kSmallestSize, rich ? smallest : std::floor(smallest)), label.fontSize};
    }
    if (rich && label.text.find_first_of(" \n") == std::string::npos) label.wrap = false;
}

}  // namespace

void LocalizedTextScanner::Boot() {
    Object& object = Object::Create("Localized Text Scanner");
    object.MakePersistent();
    object.Add<LocalizedTextScanner>();
}

void LocalizedTextScanner::OnEnable() {
    language = Loc::Current();
    Loc::Changed().Connect(this, &LocalizedTextScanner::Retranslate);
    Scenes::Loaded().Connect(this, [this](const std::string&) { refresh = 0; });
}

void LocalizedTextScanner::OnDisable() {
    Loc::Changed().Disconnect(this);
    Scenes::Loaded().Disconnect(this);
}

void LocalizedTextScanner::OnLateUpdate() {
    refresh -= Time::RealDelta();
    // A label made this frame, such as one of a popup that has just opened, is translated before it is first drawn.
    if (refresh <= 0 || Time::Frame() % kRescanFrames == 0 || Arrivals<TextLabel>() != arrivals) Rescan();
    for (TextLabel* label : labels) {
        if (label && label->IsActiveAndEnabled() && NoteNewText(*label)) Translate(*label);
    }
}

void LocalizedTextScanner::Retranslate() {
    for (TextLabel* label : FindAll<TextLabel>(Inactive::Include)) {
        if (label->text.empty()) continue;
        NoteNewText(*label);
        Translate(*label);
    }
    language = Loc::Current();
}

void LocalizedTextScanner::Rescan() {
    refresh = kRescanSeconds;
    arrivals = Arrivals<TextLabel>();
    // Hidden labels are listed too, so that a page never flashes in English when it is shown.
    const std::vector<TextLabel*> found = FindAll<TextLabel>(Inactive::Include);
    labels.assign(found.begin(), found.end());
    std::erase_if(records, [](const auto& entry) { return !EntityTable::Find(entry.first); });
}

bool LocalizedTextScanner::NoteNewText(const TextLabel& label) {
    if (label.text.empty()) return false;
    Record& record = records[label.Id()];
    if (label.text == record.shown) return false;
    record.english = Loc::SourceOf(label.text, language);
    return true;
}

void LocalizedTextScanner::Translate(TextLabel& label) {
    Record& record = records[label.Id()];
    record.shown = Loc::TranslateShown(record.english);
    if (record.shown == label.text) return;
    label.text = record.shown;
    if (record.shown != record.english) MakeRoom(label);
    ++translated;
}

}  // namespace vandrel
