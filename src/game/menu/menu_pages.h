#pragma once

#include "engine/gui/gui.h"
#include "game/menu/main_menu.h"

// The kinds of page that the main menu shows. Every counter label is optional.

namespace vandrel {

/// A page that comes and goes with its canvas or, without one, with its object.
class CanvasPage : public IMainMenuPage {
public:
    Ref<Canvas> canvas;

    void Hide() override { SetShown(false); }
    void Show() override { SetShown(true); }

protected:
    void SetShown(bool shown);
};

class SimpleMainMenuPage : public CanvasPage {
public:
    Ref<TextLabel> currencyText, rewardAdCurrencyText, gemsCurrencyText, spinCurrencyText;

    void Show() override;
    void UpdateCurrencyTexts();
};

class ShowShopMenu : public CanvasPage {
public:
    Ref<TextLabel> currencyText, gemsCurrencyText, rewardAdsCurrencyText;
    /// With "ShowMenu" or "HideMenu", for whatever motion the scene gives the page.
    Signal<std::string_view> pageAnimation;

    void Hide() override;
    /// Also makes each tab's content follow its toggle again.
    void Show() override;
    void UpdateCurrencyTexts();
};

class ShowModeMenu : public CanvasPage {
public:
    Ref<TextLabel> currencyText;

    void Show() override;
};

class RewardUIWindow : public CanvasPage {
public:
    Ref<TextLabel> currencyText, gemsCurrencyText, energyCurrencyText, titleText, rewardText;
    Ref<Image> rewardImage;
    Ref<Button> calimRewardButton;

    void Show() override;
    void UpdateCurrencyTexts();
};

/// A message with two buttons, whose actions the scene wires.
class ModelWindowScripts : public SimpleMainMenuPage {
public:
    Ref<TextLabel> TitleText, BodyText, AcceptButtonText, DeclineButtonText;
    Ref<Button> AcceptButton, DeclineButton;

    void OpenModelWIndowWithInstrustion(std::string title, std::string body, std::string acceptText,
                                        std::string declineText);
};

/// A page whose coming and going may take time.
class AnimatingMainMenuPage : public CanvasPage {
public:
    void Hide() override { BeginDeactivatingPage(); }
    void Show() override { BeginActivatingPage(); }

protected:
    virtual void BeginDeactivatingPage() = 0;
    virtual void FinishedDeactivatingPage() { SetShown(false); }
    virtual void BeginActivatingPage() { SetShown(true); }
    virtual void FinishedActivatingPage() = 0;
};

class BasicAnimatingMainMenuPage : public AnimatingMainMenuPage {
protected:
    void BeginDeactivatingPage() override { FinishedDeactivatingPage(); }
    void FinishedActivatingPage() override {}
};

/// A panel over the current page.
class Modal : public Component {
public:
    /// When unset, the one on its own object.
    Ref<CanvasGroup> canvasGroup;

    virtual void CloseModal();
    virtual void Show();
    virtual void EnableInteractivity();
    virtual void DisableInteractivity();

protected:
    virtual void LazyLoad();
};

}  // namespace vandrel
