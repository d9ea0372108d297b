#pragma once
// The review service on desktop and in headless runs: the information arrives after a short
// delay, the launch opens a small rating dialog (five stars, "Never", "Not now", "Submit") drawn
// as an overlay, and the launch completes when the user closes it, with the choice as its
// result. Either step can be told to fail.
// Every answer reaches the game through the main-thread queue.

#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/services/DelayedCalls.h"
#include "platform/services/DesktopReviewSettings.h"
#include "platform/services/ReviewService.h"
#include "platform/services/ServiceOverlay.h"

namespace platform {

class Engine;

class DesktopReviewService : public ReviewService, public Subsystem, public ServiceOverlay {
  public:
    static constexpr int kStars = 5;

    // Adds itself to the engine's subsystems and becomes ReviewService::Current().
    explicit DesktopReviewService(Engine& engine, DesktopReviewSettings settings = {});
    ~DesktopReviewService() override;

    DesktopReviewSettings& settings() { return settings_; }

    ReviewInfoOperation RequestReviewFlow() override;
    ReviewLaunchOperation LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

    // --- What tests and the overlay look at ---
    bool dialogOpen() const { return dialogOpen_; }
    int selectedStars() const { return stars_; }
    // The rating of the last closed dialog: 1 to 5, or 0 when it was dismissed.
    int lastRating() const { return lastRating_; }
    int dialogsShown() const { return dialogsShown_; }
    // As if the user chose: stars 1 to 5 submits, 0 is "Not now" (and the back key).
    void CloseDialog(int stars);
    // As if the user pressed "Never".
    void CloseDialogNever();

    // --- The overlay ---
    bool Modal() const override { return dialogOpen_; }
    void Draw(DrawList& out, Vec2 windowSize) const override;
    bool Press(Vec2 point, Vec2 windowSize) override;
    bool Back() override;
    UIRect DialogRect(Vec2 windowSize) const;
    UIRect StarRect(int star, Vec2 windowSize) const;  // star 1 to 5
    UIRect NotNowRect(Vec2 windowSize) const;
    UIRect NeverRect(Vec2 windowSize) const;
    UIRect SubmitRect(Vec2 windowSize) const;

    void PreUpdate() override { delayed_.Tick(); }

  private:
    void OpenDialog(ReviewLaunchOperation op);
    void Close(int stars, ReviewOutcome outcome);

    Engine& engine_;
    DesktopReviewSettings settings_;
    DelayedCalls delayed_;
    // Lets answers already queued find out that the service has gone.
    std::shared_ptr<DesktopReviewService*> self_;
    std::uint64_t nextInfoId_ = 0;
    bool dialogOpen_ = false;
    bool launchPending_ = false;
    ReviewLaunchOperation dialogOp_;
    std::uint64_t dialogSerial_ = 0;
    int stars_ = 0;
    int lastRating_ = 0;
    int dialogsShown_ = 0;
};

}  // namespace platform
