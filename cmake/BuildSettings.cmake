# Settings of the build that the game reads as constants. Override any of them at configure time:
#   cmake -DFOOTBALL_STORE_PAGE_URL=https://... -S . -B build/release
# The studio has no pages yet: a link without an address has no button. The privacy statement
# is the page shipped in assets/ unless a web address is set here.
set(FOOTBALL_DEVELOPER_PAGE_URL ""
    CACHE STRING "The studio's developer page on the app store (the More button; empty: no button)")
set(FOOTBALL_PRIVACY_POLICY_URL ""
    CACHE STRING "The studio's privacy policy (the Privacy button; empty: the shipped statement)")
set(FOOTBALL_STORE_PAGE_URL ""
    CACHE STRING "This game's page on the app store, where players rate it (the Rate button; empty: no button)")
# Build dirs configured before kept the old placeholder addresses in their cache: drop them.
foreach(url FOOTBALL_DEVELOPER_PAGE_URL FOOTBALL_PRIVACY_POLICY_URL FOOTBALL_STORE_PAGE_URL)
  if("${${url}}" MATCHES "\\.example\\.com")
    get_property(help CACHE ${url} PROPERTY HELPSTRING)
    set(${url} "" CACHE STRING "${help}" FORCE)
  endif()
endforeach()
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
