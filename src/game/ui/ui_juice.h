#pragma once

#include <span>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "game/ui/ui_node.h"

/// Interface motion. It all runs on real time and ends with the object it moves. Unless it says otherwise, a call does
/// nothing for a null object or while the player has motion switched off.
namespace vandrel::UiJuice {

inline constexpr float PopTime = 0.32f;
inline constexpr float kPopFadeSeconds = 0.6f * PopTime;

/// The player's switch.
bool Enabled();
void SetEnabled(bool enabled);

/// Grows from a share of its rest scale while fading in. An object that the game has faded out stays hidden.
void PopIn(UiNode node, float delay = 0, float from = 0.85f);
void PopScale(UiNode node, float from = 0.85f);
void Punch(UiNode node, float amount = 0.2f);
/// Fades and slides a page's first children in, one after another.
void PageIn(UiNode page);
/// Hides a list row, and brings it in on its first frame, when it has its content.
void RowIn(UiNode row);
/// Ignores the switch.
void RowInNow(UiNode row);
/// Counts from the number a label shows; with nothing to count from, or motion off, writes `to` at once.
void CountTo(TextLabel* label, int to);
/// Pops the stars in one by one, and spins the earned ones.
void StarsIn(std::span<const Ref<Image>> stars, int earned);
/// The slow pulse of a call to action.
void Breathe(UiNode node, float amount = 0.05f, float seconds = 0.9f);
/// Ignores the switch.
void StopBreathe(UiNode node);

/// The scale an object comes to rest at: never one read in mid-motion, and never zero.
Vec3 BaseScale(Object& object);
void ForgetBase(const Object& object);
/// The object's group. One that has to be added is "ours": its alpha means nothing to the game.
CanvasGroup& Group(Object& object);
bool IsOurs(const CanvasGroup* group);
/// The alpha to fade in to; negative for an object that the game has faded out.
float TargetAlpha(const Object& object);
/// Whether the object, or one above it, is a popup.
bool HasPopupAncestor(const Object* object);

/// The start-up hook: makes the persistent scanner.
void Boot();

/// Every two seconds, gives the buttons and popups that scenes made the same motion as the kit's.
class Scanner : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    float timer = 0;
};

}  // namespace vandrel::UiJuice
