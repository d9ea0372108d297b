# Settings of the build that the game reads as constants. Override any of them at configure time:
#   cmake -DFOOTBALL_STORE_PAGE_URL=https://... -S . -B build/release
set(FOOTBALL_DEVELOPER_PAGE_URL "https://apps.example.com/developer/bootroom-games"
    CACHE STRING "The studio's developer page on the app store (the More button)")
set(FOOTBALL_PRIVACY_POLICY_URL "https://bootroom-games.example.com/privacy"
    CACHE STRING "The studio's privacy policy (the Privacy button)")
set(FOOTBALL_STORE_PAGE_URL "https://apps.example.com/app/bootroom-football"
    CACHE STRING "This game's page on the app store, where players rate it (the Rate button)")
# The advertising service's unit ids of the studio's account, and the targeting keyword every ad
# request carries. The defaults are the desktop stand-in's test units: a store build sets its own.
set(FOOTBALL_AD_UNIT_BANNER "desktop-test-banner"
    CACHE STRING "Unit id of the banner ad")
set(FOOTBALL_AD_UNIT_INTERSTITIAL "desktop-test-interstitial"
    CACHE STRING "Unit id of the interstitial ad shown between halves")
set(FOOTBALL_AD_UNIT_REWARDED "desktop-test-rewarded"
    CACHE STRING "Unit id of the rewarded ad")
set(FOOTBALL_AD_KEYWORD "football-game"
    CACHE STRING "The targeting keyword of every ad request")
