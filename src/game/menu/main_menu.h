#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace vandrel {

class IMainMenuPage : public Component {
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Shows one page at a time, and remembers every page it showed.
class MainMenu : public Component {
public:
    /// Even the current page is shown afresh, and stands in the history twice.
    virtual void ChangePage(IMainMenuPage& newPage);
    /// To the page before this one, with a sound. Nothing happens on the first.
    virtual void Back();
    /// Forgets all that came after the last showing of `backPage`; everything, if it was never shown.
    virtual void Back(IMainMenuPage& backPage);
    void SafeBack(IMainMenuPage& backPage);

    /// Null until the first change.
    IMainMenuPage* CurrentPage() const { return currentPage; }

protected:
    void DeactivateCurrentPage();
    void ActivateCurrentPage(IMainMenuPage& newPage);

private:
    IMainMenuPage* PopPage();

    Ref<IMainMenuPage> currentPage;
    /// The current page is last.
    std::vector<Ref<IMainMenuPage>> pageStack;
};

}  // namespace vandrel
