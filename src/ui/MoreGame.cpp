#include "ui/MoreGame.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace football {

namespace {
void Open(platform::Engine& engine, const std::string& address, const char* what) {
    if (address.empty()) {
        platform::DebugLog(std::string("MoreGame: the build has no address for the ") + what);
        return;
    }
    engine.OpenURL(address);
}
}  // namespace

std::string MoreGame::PrivacyStatementPath() {
    return std::string(FOOTBALL_ASSET_DIR) + "/privacy.html";
}

std::string MoreGame::PrivacyStatementAddress() {
    const std::string web = FOOTBALL_PRIVACY_POLICY_URL;
    return web.empty() ? "file://" + PrivacyStatementPath() : web;
}

void MoreGame::More() {
    Open(engine(), developerPage, "developer page");
}
void MoreGame::Privacy() {
    Open(engine(), privacyPolicy, "privacy statement");
}
void MoreGame::Rate() {
    Open(engine(), storePage, "store page");
}
void MoreGame::BacktoMain() {
    engine().LoadScene(kTitleScene);
}

}  // namespace football
