/*
 * Shows one shared two-button window, spawned on the first request and reused while it exists, and
 * scales it in and out with tweens. A request raises `requestCount`, wires both buttons anew and
 * sets `awaitingAnswer`; a press runs its action and closes the window. IsOpen follows the pending
 * answer and not the motion, so it is already false while the window shrinks.
 */
#include "game/ui/model_window.h"

#include "engine/scene/assets.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

constexpr float kMotionSeconds = 0.5f;

Ref<ModelWindow> modelWindowInstance;
int requestCount = 0;
bool awaitingAnswer = false;

void ListenTo(Button& button, Action action) {
    button.interactable = true;
    // Without this, a press would also run the action of the earlier request.
    button.clicked.DisconnectAll();
    // The count is copied into the listener. If the action of request 4 makes request 5, then 4 no
    // longer equals the count and the new window is left open.
    button.clicked.Connect([action = std::move(action), request = requestCount] {
        if (action) action();
        if (request == requestCount) ModelWindowAsset::CloseModelWindow();
    });
}

}  // namespace

void ModelWindow::OpenWindow() {
    // `content` stays active until a shrink ends, so a window that is still closing also takes the
    // slower path below.
    if (!content->IsActive()) return OpenWindowAfterClose();
    CloseWindow();
    // Started after CloseWindow, whose StopMoving would cancel it.
    reopening = Run(ReopenSoon());
}

Routine ModelWindow::ReopenSoon() {
    co_await WaitRealSeconds(kMotionSeconds);
    // Cleared first, or the StopMoving in OpenWindowAfterClose would stop the very routine that is
    // running.
    reopening = RoutineId::None;
    OpenWindowAfterClose();
}

void ModelWindow::OpenWindowAfterClose() {
    // The wait is as long as the shrink, so the two may end in either order. An unfinished shrink
    // is killed here, and a finished one is undone by activating `content` again.
    StopMoving();
    content->SetActive(true);
    popUp->SetLocalScale(0);
    popUp->SetActive(true);
    Tweens::Scale(*popUp, Vec3(1), {.seconds = kMotionSeconds, .ease = Ease::OutBack});
}

void ModelWindow::CloseWindow() {
    StopMoving();
    const auto hide = [shown = content] { shown->SetActive(false); };
    Tweens::Scale(*popUp, Vec3(0), {.seconds = kMotionSeconds, .ease = Ease::InBack, .onComplete = hide});
}

void ModelWindow::StopMoving() {
    StopRoutine(std::exchange(reopening, RoutineId::None));
    Tweens::Kill(*popUp);
}

void ModelWindowAsset::CreateModelWindow(std::string title, std::string bodyText, std::string acceptButtonText,
                                         std::string declineButtonText, Action acceptButtonAction,
                                         Action declineButtonAction) {
    if (!modelWindowInstance) modelWindowInstance = Templates::Spawn(kTemplate, {}).Get<ModelWindow>();
    ModelWindow& window = *modelWindowInstance;
    window.OpenWindow();
    window.titleText->text = std::move(title);
    window.bodyText->text = std::move(bodyText);
    window.acceptButtonText->text = std::move(acceptButtonText);
    window.declineButtonText->text = std::move(declineButtonText);

    // Raised before ListenTo, which copies the new value.
    ++requestCount;
    awaitingAnswer = true;
    ListenTo(*window.acceptButton, std::move(acceptButtonAction));
    ListenTo(*window.declineButton, std::move(declineButtonAction));
}

void ModelWindowAsset::CloseModelWindow() {
    // Also ends the close that follows a press whose action has already closed the window.
    if (!IsOpen()) return;
    awaitingAnswer = false;
    modelWindowInstance->acceptButton->clicked.DisconnectAll();
    modelWindowInstance->declineButton->clicked.DisconnectAll();
    modelWindowInstance->CloseWindow();
}

bool ModelWindowAsset::IsOpen() { return modelWindowInstance && awaitingAnswer; }

}  // namespace vandrel
