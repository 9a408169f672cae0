#pragma once

#include <string>

#include "engine/gui/controls.h"

namespace vandrel {

/// The two-button message window. It moves on real time, so it works in a paused game.
class ModelWindow : public Component {
public:
    Ref<RichLabel> titleText, bodyText, acceptButtonText, declineButtonText;
    Ref<Button> acceptButton, declineButton;
    /// Shown while the window is open; hidden in the template.
    Ref<Object> content;
    /// Scales in and out.
    Ref<Object> popUp;

    /// A window that is showing closes first.
    void OpenWindow();
    void OpenWindowAfterClose();
    void CloseWindow();

private:
    Routine ReopenSoon();
    /// Cancels a pending close or reopening.
    void StopMoving();

    RoutineId reopening = RoutineId::None;
};

/// Shows the one modal window of a scene, made on the first request from the template named kTemplate.
namespace ModelWindowAsset {

inline constexpr std::string_view kTemplate = "Model Window";

/// Replaces any earlier request. Either button runs its action, which may be empty, and then closes the window, unless
/// the action made a new request.
void CreateModelWindow(std::string title, std::string bodyText, std::string acceptButtonText,
                       std::string declineButtonText, Action acceptButtonAction = {}, Action declineButtonAction = {});
void CloseModelWindow();
/// Whether a request is waiting for its answer.
bool IsOpen();

}  // namespace ModelWindowAsset
}  // namespace vandrel
