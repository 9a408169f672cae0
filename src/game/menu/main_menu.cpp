/*
 * Swaps menu pages and keeps the history that Back walks through. Both ways back end in
 * ActivateCurrentPage, which pushes the page it shows, so they first pop that page too.
 */
#include "game/menu/main_menu.h"

#include "game/menu/sound_manager.h"

namespace vandrel {

void MainMenu::ChangePage(IMainMenuPage& newPage) {
    // Hiding comes first: if the new page is the current one, the reverse order would leave it
    // hidden.
    DeactivateCurrentPage();
    ActivateCurrentPage(newPage);
}

void MainMenu::Back() {
    if (pageStack.size() < 2) return;
    DeactivateCurrentPage();
    PopPage();
    // From A, B, C, both C and B are popped and B is pushed again, leaving A, B.
    ActivateCurrentPage(*PopPage());
    Quillon::SoundManager::Play(&Quillon::SoundManager::backButtonSound);
}

void MainMenu::Back(IMainMenuPage& backPage) {
    while (!pageStack.empty()) {
        if (PopPage() == &backPage) break;
    }
    SafeBack(backPage);
}

void MainMenu::SafeBack(IMainMenuPage& backPage) { MainMenu::ChangePage(backPage); }

void MainMenu::DeactivateCurrentPage() {
    if (currentPage) currentPage->Hide();
}

void MainMenu::ActivateCurrentPage(IMainMenuPage& newPage) {
    currentPage = newPage;
    newPage.Show();
    pageStack.emplace_back(newPage);
}

IMainMenuPage* MainMenu::PopPage() {
    IMainMenuPage* page = pageStack.back();
    pageStack.pop_back();
    return page;
}

}  // namespace vandrel
