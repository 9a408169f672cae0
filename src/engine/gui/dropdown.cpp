/*
 * Opens a Dropdown's list as ordinary controls and takes it away again. OnSubmit makes a cover
 * canvas, BuildList puts a scrolling box on it, and BuildRow adds a button for each option whose
 * click leads back to Close and SetValue. `openList` holds the cover while the list is open, and
 * is what IsOpen looks at. Both setters store the index through SetValueQuietly, which clamps it
 * and refreshes the caption.
 */
#include "engine/gui/backend/frame.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace vandrel {
namespace {

constexpr int kListSortOrder = 30000;
constexpr float kListPadding = 6;
constexpr float kTextInset = 12;
constexpr Color kChosenRow{0.5f, 0.5f, 0.5f, 0.3f};

Button& AddButton(const UiRect& rect, Color color, Action onClick) {
    auto& image = rect.Owner().Add<Image>();
    image.color = color;
    image.catchesPointer = true;
    auto& button = rect.Owner().Add<Button>();
    button.targetGraphic = image;
    button.clicked.Connect(std::move(onClick));
    return button;
}

}  // namespace

void Dropdown::SetValue(int index) {
    // Clamped values are compared, so an index out of range may change nothing: with three options
    // and 2 chosen, SetValue(7) stays at 2 and emits nothing.
    const int before = Value();
    SetValueQuietly(index);
    if (Value() != before) changed.Emit(Value());
}

void Dropdown::SetValueQuietly(int index) {
    value = index;
    value = Value();
    ShowCaption();
}

void Dropdown::OnSubmit() {
    Canvas* canvas = Owner().GetAbove<Canvas>();
    if (!canvas || options.empty() || IsOpen()) return;

    // A clear cover over the whole screen closes the list when it is touched.
    Canvas& cover = Canvas::Create("Dropdown Cover", {}, kListSortOrder, &canvas->Root().Owner());
    cover.overrideSorting = true;
    *openList = cover.Owner();
    AddButton(RectOf(cover), kClear, [self = Ref(*this)] { self->Close(); }).navigable = false;

    // Rows are as large as the dropdown itself. Going by way of the screen turns its size into the
    // cover's units.
    const Vec2 rowSize = Frame::Of(cover.Owner()).ToLocal(RectOf(*this).ScreenBox()).Size();
    UiRect& content = BuildList(cover.Owner(), rowSize);
    Button* chosen = nullptr;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        Button& row = BuildRow(content.Owner(), index);
        RectOf(row).Pin({0.5f, 1}, {0, -index * rowSize.y}, {rowSize.x - 2 * kListPadding, rowSize.y});
        if (index == Value()) chosen = &row;
    }
    // `chosen` is not null: empty options returned above, and Value() is clamped to an index that
    // the loop visits.
    content.Owner().GetAbove<ScrollView>()->Reveal(RectOf(*chosen));
    chosen->Select();
}

UiRect& Dropdown::BuildList(Object& cover, Vec2 rowSize) {
    // It hangs below, or stands above where there is more room.
    const Frame screen = Frame::Of(cover);
    const Box2 own = screen.ToLocal(RectOf(*this).ScreenBox());
    const float rows = rowSize.y * static_cast<float>(options.size());
    const float wanted = rows + 2 * kListPadding;
    const float roomBelow = own.min.y - screen.box.min.y;
    const float roomAbove = screen.box.max.y - own.max.y;
    // Below wins when the whole list fits there, or when there is at least as much room as above.
    // With 300 wanted, 200 below and 250 above, 200 < 250 puts it above, 250 high; with 150 above
    // it hangs below, 200 high.
    const bool below = roomBelow >= std::min(wanted, roomAbove);
    const float height = std::min(wanted, below ? roomBelow : roomAbove);
    const Vec2 center{own.Center().x, below ? own.min.y - height / 2 : own.max.y + height / 2};

    Object& list = UiRect::Create("Dropdown List", &cover).Place({0.5f, 0.5f}, center, {rowSize.x, height}).Owner();
    auto& background = list.Add<Image>();
    background.sprite = listSprite;
    background.mode = Image::Mode::Sliced;
    background.color = listColor;
    background.catchesPointer = true;

    auto& scroll = list.Add<ScrollView>();
    scroll.elastic = false;
    scroll.viewport = UiRect::Create("Viewport", &list).Stretch({0, kListPadding, 0, kListPadding});
    scroll.viewport->Owner().Add<RectMask>();
    // At its wanted height the list leaves a viewport of exactly `rows`, so there is nothing to
    // scroll; a shorter list scrolls the rest.
    scroll.content = UiRect::Create("Content", &scroll.viewport->Owner()).Pin({0.5f, 1}, {}, {rowSize.x, rows});
    return *scroll.content;
}

Button& Dropdown::BuildRow(Object& content, int index) {
    UiRect& row = UiRect::Create("Item " + options[index], &content);
    TextLabel* label = nullptr;
    // Cloning a caption that sits on the dropdown's own object would copy the dropdown along with
    // it, so such a one gets a plain label instead.
    if (caption && &caption->Owner() != &Owner()) {
        label = caption->Owner().Clone(&row.Owner()).Get<TextLabel>();
    } else {
        label = &UiRect::Create("Label", &row.Owner()).Owner().Add<PlainLabel>();
        label->color = kBlack;
    }
    label->text = options[index];
    RectOf(*label).Stretch({kTextInset, 0, kTextInset, 0});
    return AddButton(row, index == Value() ? kChosenRow : kClear, [self = Ref(*this), index] {
        // Closed first, so whoever hears `changed` finds IsOpen() false.
        self->Close();
        self->SetValue(index);
    });
}

void Dropdown::OnLateUpdate() {
    // Later changes of the caption, such as a translation, are left alone.
    if (caption && caption->text.empty()) ShowCaption();
    if (IsOpen() && (Input::Of(Key::Escape).pressed || Input::Of(PadButton::B).pressed)) Close();
}

void Dropdown::ShowCaption() {
    if (caption) caption->text = options.empty() ? "" : options[Value()];
}

void Dropdown::Close() {
    // Emptied before anything else, so a second call, such as the one from OnDisable, returns at
    // the next line.
    Object* list = std::exchange(*openList, nullptr);
    if (!list) return;
    // The selection would vanish with the list, so it goes back to the dropdown while the rows
    // still exist.
    if (const Control* selected = Gui::Selected(); selected && selected->Owner().IsWithin(*list)) Select();
    list->SetActive(false);
    list->Destroy();
}

}  // namespace vandrel
