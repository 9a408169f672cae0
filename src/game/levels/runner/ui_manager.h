#pragma once

#include "engine/gui/label.h"
#include "game/levels/runner/game_manager.h"

namespace vandrel::Quillon {

/// Keeps the runner's few labels true, and shows the page that goes with the state of the run.
class UIManager : public Component {
public:
    Ref<TextLabel> score;
    Ref<TextLabel> best;
    Ref<TextLabel> coins;
    Ref<Object> startPage;
    Ref<Object> gameOverPage;

private:
    void OnLateUpdate() override;
};

}  // namespace vandrel::Quillon
