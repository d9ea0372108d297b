#pragma once
// Buttons that open the studio's web pages, and the way back to the title scene.
//
// The addresses default to the build's settings (cmake/BuildSettings.cmake). A page without an
// address has no button (the screens leave it out); the privacy statement is the page shipped
// with the game unless the build names a web page, so it opens offline.

#include <string>

#include "platform/core/Component.h"

namespace football {

class MoreGame : public platform::ComponentOf<MoreGame> {
  public:
    static constexpr int kTitleScene = 0;

    std::string developerPage = FOOTBALL_DEVELOPER_PAGE_URL;
    std::string privacyPolicy = PrivacyStatementAddress();
    std::string storePage = FOOTBALL_STORE_PAGE_URL;

    void More();
    void Privacy();
    void Rate();
    void BacktoMain();

    // Whether the build gives the page an address, i.e. whether its button is shown.
    static bool HasMore() { return !std::string(FOOTBALL_DEVELOPER_PAGE_URL).empty(); }
    static bool HasRate() { return !std::string(FOOTBALL_STORE_PAGE_URL).empty(); }

    // The build's privacy page, or the statement shipped in the assets as a file address.
    static std::string PrivacyStatementAddress();
    // The shipped statement's path.
    static std::string PrivacyStatementPath();
};

}  // namespace football
