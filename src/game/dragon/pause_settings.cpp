/*
 * Prepares the pause screen and applies the player's camera and graphics settings. A routine begun
 * at the start remembers the camera's speeds, applies the stored values, finds the settings button
 * and from it the pause container, and moves the screen's labels and buttons into one popup. The
 * settings panel is built on first opening and takes the container's place until it is closed. The
 * photo button only emits a signal with the container, for others to act on.
 */
#include "game/dragon/pause_settings.h"

#include "engine/device/preferences.h"
#include "engine/gui/layout.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "game/core/display_settings.h"
#include "game/core/global_defines.h"
#include "game/core/performance_settings.h"

namespace vandrel {
namespace {

constexpr std::string_view kSettingsButton = "Button_Pause_Settings";
constexpr Vec2 kPopupSize{1180, 560};

Button* FindSettingsButton() {
    for (Button* button : FindAll<Button>(Inactive::Include)) {
        if (button->Name() == kSettingsButton) return button;
    }
    return nullptr;
}

Object* ContainerOf(const Button& button) {
    Object* ancestor = button.Owner().Parent();
    while (ancestor && ancestor->Name() != "Container") ancestor = ancestor->Parent();
    return ancestor;
}

Object* LastNamed(Object& container, std::string_view name) {
    Object* last = nullptr;
    for (Object* object : container.Tree()) {
        if (object->Name() == name) last = object;
    }
    return last;
}

// A copy, because the callers give these children a new parent, which would change the list being
// walked.
std::vector<Object*> ChildrenOf(const Object& parent) { return {parent.Children().begin(), parent.Children().end()}; }

UiRect& AddPausePopup(Object& container) {
    UiRect& popup = UiKit::Popup(container, "Pause Popup", kPopupSize.x, kPopupSize.y, "Paused");
    const Vec2 room = RectOf(container).ResolvedSize();
    // The tighter side decides, and the popup is never enlarged. A room of 1000 by 500 allows 0.76
    // by width and 0.72 by height, so about 0.72 is used.
    popup.Owner().SetLocalScale(std::min({1.0f, room.y * 0.86f / 600, room.x * 0.9f / kPopupSize.x}));

    // The screen has a backdrop of its own.
    Image& dim = *popup.Owner().Parent()->Get<Image>();
    dim.color = kClear;
    // Even a clear image would otherwise catch presses.
    dim.catchesPointer = false;
    dim.Owner().SetSiblingIndex(1);
    return popup;
}

void MoveHomePackage(const Object& container, UiRect& popup) {
    Object* package = container.FindChild("HomePackage 0");
    UiRect* rect = package ? package->Get<UiRect>() : nullptr;
    if (!rect) return;
    package->SetParent(&popup.Owner(), Keep::Local);
    rect->Pin({1, 1}, {-48, -46}, rect->size);
    package->SetLocalScale(0.9f);
}

void MoveHeader(const Object& header, UiRect& popup) {
    for (Object* child : ChildrenOf(header)) {
        auto* label = child->Get<RichLabel>();
        if (child->Name() == "Text_Pause") {
            // The popup has a title of its own, "Paused".
            child->SetActive(false);
        } else if (label) {
            const bool isTitle = child->Name() == "Level_title";
            child->SetParent(&popup.Owner(), Keep::Local);
            UiKit::Place(child, 0.5f, 1, 0, isTitle ? -150 : -205, 1000, isTitle ? 56 : 44);
            label->autoSize = Range(18, isTitle ? 34 : 26);
            label->bold = label->bold || isTitle;
            label->color = UiTheme::Pick(isTitle ? &UiTheme::titleColor : &UiTheme::mutedColor, label->color);
            label->align = Align::Center;
        }
    }
}

void MoveButtons(const Object& row, UiRect& popup) {
    std::vector<Object*> buttons = ChildrenOf(row);
    // Hidden buttons get no place in the row, except the settings button, which keeps one even
    // while inactive.
    std::erase_if(buttons, [](const Object* child) { return !child->IsActive() && child->Name() != kSettingsButton; });
    if (auto* layout = row.Get<LayoutGroup>()) layout->SetEnabled(false);

    const int count = static_cast<int>(buttons.size());
    // The lower bound of 1 avoids dividing by zero for an empty row. Four buttons could lie 265
    // apart but are held to 205, with centres at -307.5, -102.5, 102.5 and 307.5; six lie about
    // 177 apart and shrink to a scale of about 0.71.
    const float spacing = std::min(1060.0f / std::max(count, 1), 205.0f);
    for (int i = 0; i < count; ++i) {
        Object& button = *buttons[i];
        const Vec2 size = RectOf(button).size;
        button.SetParent(&popup.Owner(), Keep::Local);
        UiKit::Place(button, 0.5f, 0.5f, spacing * (i - (count - 1) / 2.0f), -45, size.x, size.y);
        button.SetLocalScale(std::min(spacing / 250, 0.82f));
        for (RichLabel* label : button.GetAllBelow<RichLabel>(Inactive::Include)) {
            label->fontSize = 30;
            label->autoSize.reset();
            label->bold = true;
            label->color = UiTheme::Pick(&UiTheme::textColor);
        }
    }
}

}  // namespace

void RestylePauseScreen(Object& container) {
    // The popup's name marks a container as done, so a second call changes nothing.
    if (container.FindChild("Pause Popup")) return;
    UiRect& popup = AddPausePopup(container);
    MoveHomePackage(container, popup);
    if (const Object* header = LastNamed(container, "Header")) MoveHeader(*header, popup);
    if (const Object* row = LastNamed(container, "Buttons")) MoveButtons(*row, popup);
}

Signal<Object*>& PauseSettings::PhotoWanted() {
    // Created on first use, so listeners can connect before any component of this type exists.
    static Signal<Object*> signal;
    return signal;
}

void PauseSettings::ApplyQuality(int level, bool save) {
    Quality::SetLevel(level);
    // The level is read back rather than taken from the argument, so the clamped value is the one
    // stored and applied.
    if (save) Preferences::StoreInt(GlobalDefines::KEY_QUAILITY, Quality::Level());
    PerformanceSettings::Apply(Quality::Level());
    DisplaySettings::Apply();
}

void PauseSettings::ApplySensitivity(float multiplier) {
    if (!freeLook) return;
    // Starts from the remembered speeds, not the present ones, so that slider steps don't
    // compound. With a base of 300, a multiplier of 0.5 followed by 2 gives 600, not 300.
    freeLook->horizontal.maxSpeed = baseX * multiplier;
    freeLook->vertical.maxSpeed = baseY * multiplier;
}

Routine PauseSettings::Begin() {
    co_await WaitFrames(2);
    freeLook = Find<OrbitCamera>();
    if (freeLook) {
        // Must be read before the sensitivity is applied, which overwrites these speeds.
        baseX = freeLook->horizontal.maxSpeed;
        baseY = freeLook->vertical.maxSpeed;
    }
    ApplySensitivity(Preferences::GetFloat(SensitivityKey, 1));
    ApplyQuality(Preferences::GetInt(GlobalDefines::KEY_QUAILITY, Quality::Level()), false);

    Button* settingsButton = FindSettingsButton();
    // Without the button there is no restyling, photo button or way into the panel, but the stored
    // settings are already in force.
    if (!settingsButton) co_return;
    pauseContainer = ContainerOf(*settingsButton);
    settingsButton->Owner().SetActive(true);
    settingsButton->clicked.Connect(this, &PauseSettings::Open);
    // Comes before the restyling, so that the copy is in the row when the buttons are counted and
    // spaced.
    AddPhotoButton(*settingsButton);
    if (pauseContainer) RestylePauseScreen(*pauseContainer);
}

void PauseSettings::AddPhotoButton(Button& settingsButton) {
    const Object& original = settingsButton.Owner();
    Object& photo = original.Clone(original.Parent());
    photo.SetName("Button_Pause_Photo");
    photo.SetSiblingIndex(original.SiblingIndex() + 1);

    Signal<>& clicked = photo.Get<Button>()->clicked;
    // Emptied first, so that no connection brought along from the settings button makes a press
    // open the settings too.
    clicked = {};
    clicked.Connect(this, [this] { PhotoWanted().Emit(pauseContainer); });

    for (TextLabel* label : photo.GetAllBelow<TextLabel>(Inactive::Include)) label->text = "Photo";
    const SpritePtr icon = UiTheme::Pick(&UiTheme::iconPhoto);
    for (Image* image : photo.GetAllBelow<Image>(Inactive::Include)) {
        // The image on the button's own object is its background and stays. Without an icon in the
        // theme the copied pictures stay as well.
        if (!icon || &image->Owner() == &photo) continue;
        image->sprite = icon;
        image->preserveAspect = true;
    }
}

void PauseSettings::Open() {
    if (!panel) Build();
    // Building gives up without a pause container and leaves the panel null. Past this check the
    // container was there when the panel was built.
    if (!panel) return;
    // Building leaves the quality buttons unmarked, and the level may have changed since the last
    // opening.
    RefreshQuality();
    panel->SetActive(true);
    panel->MoveToLast();
    pauseContainer->SetActive(false);
}

void PauseSettings::Close() {
    if (panel) panel->SetActive(false);
    if (pauseContainer) pauseContainer->SetActive(true);
    if (GameManager* manager = GameManager::Instance()) manager->SetVolumes(volumes, true);
    Preferences::Save();
}

}  // namespace vandrel
