#include "ui/MoreGame.h"

#include "platform/core/Engine.h"

namespace football {

// The addresses are build settings (cmake/BuildSettings.cmake).
void MoreGame::More() {
    engine().OpenURL(FOOTBALL_DEVELOPER_PAGE_URL);
}
void MoreGame::Privacy() {
    engine().OpenURL(FOOTBALL_PRIVACY_POLICY_URL);
}
void MoreGame::Rate() {
    engine().OpenURL(FOOTBALL_STORE_PAGE_URL);
}
void MoreGame::BacktoMain() {
    engine().LoadScene(kTitleScene);
}

}  // namespace football
