/*
 * Shows the current spoken line in a bar on the HUD, with the speaker's face filmed by a camera of
 * its own. Create builds the panel and leaves it inactive; Show fills and activates it.
 * OnLateUpdate then refits it between the touch controls and refreshes the portrait about six
 * times a second. An icon takes the portrait's place when there is no active body to film.
 */
#include "game/story/story_dialogue_ui.h"

#include "engine/math/strings.h"
#include "engine/render/quality.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "game/core/game_audio.h"
#include "game/ui/hud_styler.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/story_style.h"
#include "game/ui/ui_kit.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

constexpr int kPortraitPixels = 256;
constexpr float kRenderInterval = 1.0f / 6;
constexpr Vec2 kBarSize{1180, 200};
constexpr Vec2 kBarOffset{-40, 40};
constexpr float kTextLeft = 230;
constexpr float kTextRight = 24;
/// Canvas units kept between the bar and a stick or button beside it.
constexpr float kControlGap = 16;
/// The least share of its size that the bar shrinks to, to pass between the controls.
constexpr float kLeastFit = 0.6f;
constexpr Range kSpeakerSizes{0.5f, 40};
constexpr float kShapelessSize = 3;
/// Where the camera stands, in the speaker's axes and as shares of the distance ahead.
constexpr Vec3 kCameraOffset{0.35f, 0.15f, 1};
constexpr float kCameraDistance = 0.55f;  ///< Speaker sizes.
constexpr float kHeadlessFocus = 0.6f;

// A part whose name is "head", or ends in it as a separate word, wins at once; otherwise the first
// name that merely contains it is taken. "Neck_Head" beats an earlier "HeadTop". Null if nothing
// matches.
Object* FindHead(Object& body) {
    Object* partial = nullptr;
    for (Object* part : body.Tree()) {
        const std::string name = ToLower(part->Name());
        if (name == "head" || name.ends_with(" head") || name.ends_with("_head") || name.ends_with(".head"))
            return part;
        if (!partial && Contains(name, "head")) partial = part;
    }
    return partial;
}

// Half the diagonal of the skin's bounds, held between 0.5 and 40 so that extreme bounds can't put
// the camera absurdly near or far.
float SizeOf(const Object& body) {
    const auto* skin = body.GetBelow<SkinnedMeshRenderer>();
    return skin ? Clamp(Length(skin->WorldBounds().HalfSize()), kSpeakerSizes.min, kSpeakerSizes.max) : kShapelessSize;
}

/// On a screen where even the shrunk bar is wider than the gap between the stick and the attack buttons, lines still
/// come during fights: the bar goes under the touch controls, so that every control stays in sight while a line shows.
void DrawUnderTouchControls(Object& bar, const Canvas& canvas) {
    const auto* touch = canvas.Owner().GetBelow<TouchPanel>(Inactive::Include);
    if (!touch) return;
    const Object* control = &touch->Owner();
    while (control->Parent() && control->Parent() != &canvas.Owner()) control = control->Parent();
    if (control->Parent()) bar.SetSiblingIndex(control->SiblingIndex());
}

/// Across the screen, between the stick and the buttons that stand level with the bar on either side of the middle.
Range RoomBeside(const Box2& bar, const Box2& screen, float gap) {
    Range room{screen.min.x, screen.max.x};
    for (const Box2& control : ShownControlBoxes()) {
        if (control.max.y <= bar.min.y || control.min.y >= bar.max.y) continue;
        // The side of a control goes by its centre. With a gap of 16, one on the left that ends at
        // 400 moves the near edge to 416. Wide controls on both sides can leave max below min.
        if (control.Center().x < screen.Center().x) {
            room.min = std::max(room.min, control.max.x + gap);
        } else {
            room.max = std::min(room.max, control.min.x - gap);
        }
    }
    return room;
}

}  // namespace

StoryDialogueUi* StoryDialogueUi::Create() {
    const Canvas* canvas = OpenWorldHud::HudCanvas();
    if (!canvas) return nullptr;
    UiRect& panel = UiKit::Rect("Story Dialogue Panel", canvas).Pin({0.5f, 0}, kBarOffset, kBarSize);
    panel.Owner().SetLocalScale(UiKit::FitScale(*canvas));
    panel.Owner().SetActive(false);
    DrawUnderTouchControls(panel.Owner(), *canvas);
    auto& bar = panel.Owner().Add<StoryDialogueUi>();
    bar.Build();
    if (auto* styler = Find<HudStyler>()) styler->lines.dialogueBar = panel.Owner();
    return &bar;
}

void StoryDialogueUi::Build() {
    Image& backdrop = UiKit::Img(this, "Backdrop", UiTheme::Pick(&UiTheme::row), true, 1.2f);
    backdrop.color = {0.06f, 0.04f, 0.1f, 0.82f};
    UiKit::Stretch(backdrop);
    BuildPortrait();

    nameText = UiKit::Text(this, "", 40, kWhite, Align::TopLeft, true);
    UiKit::UseTitleFont(*nameText);
    RectOf(*nameText).Stretch({0, 1}, {1, 1}, {kTextLeft, -62, kTextRight, 10});
    lineText = UiKit::Text(this, "", 38, kWhite, Align::TopLeft, true);
    lineText->autoSize = Range{22, 38};
    UiKit::Stretch(lineText, kTextLeft, 12, kTextRight, 64);
}

void StoryDialogueUi::BuildPortrait() {
    Image& frame = UiKit::Img(this, "Portrait Frame", UiTheme::Pick(&UiTheme::rowHighlight), true);
    frame.color = kStoryGold;
    UiKit::Place(frame, 0, 0.5f, 110, 0, 190, 190);
    portrait = UiKit::Stretch(UiKit::Rect("Portrait", frame), 8, 8, 8, 8).Owner().Add<TextureImage>();
    portrait->texture = Texture::CreateTarget(kPortraitPixels, kPortraitPixels);
    icon = UiKit::Icon(frame, "Icon", UiTheme::Pick(&UiTheme::iconRoar));
    UiKit::Stretch(icon, 40, 40, 40, 40);

    portraitCam = Owner().CreateChild("Story Portrait Camera").Add<Camera>();
    // Disabled, so that it renders only when RenderPortrait asks it to.
    portraitCam->SetEnabled(false);
    portraitCam->target = portrait->texture;
    portraitCam->fieldOfView = 30;
    portraitCam->nearPlane = 0.1f;
    portraitCam->farPlane = 80;
    if (const Camera* main = Camera::Main()) {
        // Copied once: later changes to the main camera don't reach the portrait.
        portraitCam->cullingMask = main->cullingMask;
        portraitCam->clear = main->clear;
        portraitCam->background = main->background;
    }
}

void StoryDialogueUi::OnWake() {
    GameAudio::MoodWanted().Connect(this, [](MusicMood& mood) { mood.storyIsTelling |= Visible(); });
}

void StoryDialogueUi::Show(std::string speaker, std::string text, Color color, Object* body) {
    Owner().SetActive(true);
    FitBetweenControls();
    nameText->text = std::move(speaker);
    nameText->color = icon->color = color;
    lineText->text = std::move(text);
    // At quality level 0 every speaker gets the icon, which saves the extra camera render.
    SetTarget(Quality::Level() > 0 ? body : nullptr);
    // Without this the previous face could stay for up to a sixth of a second.
    RenderPortrait();
}

void StoryDialogueUi::OnLateUpdate() {
    FitBetweenControls();
    renderTimer -= Time::RealDelta();
    if (renderTimer <= 0) RenderPortrait();
}

// Shrinks the bar as far as needed to pass between the controls, then centres it in the room left.
// It measures the real bar, so scale and position change along the way and the last values set are
// the ones that stay.
void StoryDialogueUi::FitBetweenControls() {
    UiRect& bar = RectOf(*this);
    const Canvas* canvas = UiKit::RootCanvas(bar);
    if (!canvas) return;
    const float fullScale = UiKit::FitScale(*canvas);
    const Box2 screen = RectOf(*canvas).ScreenBox();
    const float pixels = canvas->ScaleFactor();
    // Leaves the bar at the scale it measured, so the final call must be made with the scale to
    // keep.
    const auto roomAt = [&](float scale) {
        Owner().SetLocalScale(scale);
        return RoomBeside(bar.ScreenBox(), screen, kControlGap * pixels);
    };
    const auto scaleFor = [&](Range room) {
        // With pixels and fullScale at 1, a room of 944 gives 944 / 1180 = 0.8. A room of 500
        // would give 0.42 and is held at 0.6, as is a room below zero.
        return Clamp((room.max - room.min) / (kBarSize.x * pixels), kLeastFit * fullScale, fullScale);
    };

    // Undoes the last shift, so that each measurement starts from the same place.
    bar.position = kBarOffset;
    Range room = roomAt(fullScale);
    const Box2 box = bar.ScreenBox();
    if (box.min.x >= room.min && box.max.x <= room.max) return;
    // Shrunk, it stands lower and may clear a button that stood over its top, which leaves it more room.
    float scale = scaleFor(room);
    const float roomier = scaleFor(roomAt(scale));
    // Say the room of 800 gives 0.68, and at that size 1000 is free, which would allow 0.85. The
    // larger scale is taken only if the room measured at 0.85 still allows it; otherwise the
    // button is back in the way and 0.68 stands.
    if (roomier > scale && scaleFor(roomAt(roomier)) >= roomier) scale = roomier;
    room = roomAt(scale);
    // Turns screen pixels into canvas units from the middle. A room from 300 to 1244 on a screen
    // 1920 wide, at 2 pixels a unit, gives (772 - 960) / 2 = -94.
    bar.position.x = ((room.min + room.max) / 2 - screen.Center().x) / pixels;
}

// The tree search and the measuring run only when the speaker changes.
void StoryDialogueUi::SetTarget(Object* body) {
    if (body == target) return;
    target = body;
    head = body ? FindHead(*body) : nullptr;
    if (body) scaleFactor = SizeOf(*body);
}

void StoryDialogueUi::RenderPortrait() {
    // Reset even with nothing to film, so a speaker that is switched on or off is noticed at the
    // next interval.
    renderTimer = kRenderInterval;
    const bool live = target && target->IsActiveInTree();
    portrait->Owner().SetActive(live);
    icon->Owner().SetActive(!live);
    if (!live) return;

    const Vec3 focus = head ? head->Position() : target->Position() + kUp * kHeadlessFocus * scaleFactor;
    // Flattened, so the camera keeps level with the focus when the speaker pitches up or down.
    const Quat facing = LookRotation(Flat(target->Forward()));
    // For a size of 10 the camera stands 5.5 ahead, about 1.9 to the side and 0.8 up.
    portraitCam->Owner().SetPosition(focus + facing * kCameraOffset * kCameraDistance * scaleFactor);
    portraitCam->Owner().LookAt(focus);
    portraitCam->Render();
}

}  // namespace vandrel
