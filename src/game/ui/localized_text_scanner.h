#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gui/label.h"

namespace vandrel {

/// Watches every label on screen, and puts the player's language in place of English.
class LocalizedTextScanner : public Component {
public:
    /// After whatever writes labels late in the frame.
    static constexpr int kOrder = 1000;

    /// The start-up hook: makes the persistent scanner.
    static void Boot();
    /// How many texts have been replaced.
    static int Translated() { return translated; }

    /// Brings every label, hidden ones too, into the current language.
    void Retranslate();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Record {
        std::string english;
        /// What the label showed when it was last looked at.
        std::string shown;
    };

    void Rescan();
    /// Notes the English behind a text that the label did not show before; false when there is none such.
    bool NoteNewText(const TextLabel& label);
    void Translate(TextLabel& label);

    static inline int translated = 0;
    std::unordered_map<EntityId, Record> records;
    std::vector<Ref<TextLabel>> labels;
    /// The language that the labels are in.
    std::string language;
    float refresh = 0;
    /// Of labels, when they were last listed.
    std::uint64_t arrivals = 0;
};

}  // namespace vandrel
