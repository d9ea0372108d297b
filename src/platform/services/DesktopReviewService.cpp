/*
 * Answers the two steps of a review after set delays and runs the rating dialog that a launch may
 * open. An accepted launch is marked pending first; its delayed callback then either opens the
 * dialog or completes the launch without one. The buttons, the back key and the auto-close timer
 * all end in Close, which records the stars and posts the outcome. Draw and Press use the same
 * rectangle functions, so the picture and the hit areas agree as long as both get the same window
 * size.
 */
#include "platform/services/DesktopReviewService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

const Vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
const Vec4 kCard{0.97f, 0.97f, 0.98f, 1.0f};
const Vec4 kText{0.10f, 0.10f, 0.12f, 1.0f};
const Vec4 kStarOff{0.80f, 0.80f, 0.82f, 1.0f};
const Vec4 kStarOn{0.98f, 0.74f, 0.10f, 1.0f};
const Vec4 kButton{0.10f, 0.45f, 0.85f, 1.0f};
// The blue of kButton at 0.35 alpha: Draw uses it while no star is chosen, which is when Press
// ignores Submit.
const Vec4 kButtonGreyed{0.10f, 0.45f, 0.85f, 0.35f};
const Vec4 kWhite{1.0f};

DrawCommand Box(UIRect rect, Vec4 color, float radius = 0.0f) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.rect = rect;
    c.color = color;
    c.cornerRadius = radius;
    return c;
}

DrawCommand Label(UIRect rect, std::string text, float size, Vec4 color, bool bold = false) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = rect;
    c.text = std::move(text);
    c.fontSize = size;
    c.color = color;
    c.bold = bold;
    return c;
}

}  // namespace

// self_ is a shared cell holding this. Delayed callbacks keep their own reference to the cell, so
// they can still read it after the service is destroyed.
DesktopReviewService::DesktopReviewService(Engine& engine, DesktopReviewSettings settings)
    : engine_(engine),
      settings_(settings),
      delayed_(engine),
      self_(std::make_shared<DesktopReviewService*>(this)) {
    engine_.AddSubsystem(this);
}

// Clearing the cell makes a launch callback that runs later fail its operation instead of touching
// a dead object. An open dialog has no such callback left to answer its launch, so that one is
// failed here directly.
DesktopReviewService::~DesktopReviewService() {
    engine_.RemoveSubsystem(this);
    *self_ = nullptr;
    if (dialogOpen_) dialogOp_.Fail(ReviewErrorCode::ServiceUnavailable);
}

ReviewInfoOperation DesktopReviewService::RequestReviewFlow() {
    ReviewInfoOperation op;
    // Read now, so changing the setting during the delay does not alter a request already made.
    const ReviewErrorCode error = settings_.requestError;
    // Ids start at 1, because the counter is raised before use.
    auto info = std::make_shared<ReviewInfo>(ReviewInfo{++nextInfoId_, false});
    // The callback captures no part of the service, so it needs no self_ check.
    delayed_.After(settings_.requestDelaySeconds, [op, error, info]() mutable {
        if (error != ReviewErrorCode::NoError)
            op.Fail(error);
        else
            op.Succeed(info);
    });
    return op;
}

ReviewLaunchOperation DesktopReviewService::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) {
    ReviewLaunchOperation op;
    ReviewErrorCode refusal = ReviewErrorCode::NoError;
    // The order decides which error wins: bad information is reported even while a dialog is open,
    // and the configured launchError applies only when nothing else refuses.
    if (!info || info->used)
        refusal = ReviewErrorCode::InvalidReviewInfo;
    else if (dialogOpen_ || launchPending_)
        refusal = ReviewErrorCode::LaunchFailed;  // one dialog at a time
    else
        refusal = settings_.launchError;
    // Refused launches use up the information too. A launch tried while a dialog is open gets
    // LaunchFailed, and trying again with the same information gets InvalidReviewInfo, so the
    // caller must request anew.
    if (info) info->used = true;
    if (refusal != ReviewErrorCode::NoError) {
        // Posted rather than failed on the spot, so the caller holds the operation before its
        // answer comes. A refusal skips the launch delay.
        engine_.PostToMainThread([op, refusal]() mutable { op.Fail(refusal); });
        return op;
    }
    // Keeps a second launch out during the delay, until dialogOpen_ takes over that role.
    launchPending_ = true;
    delayed_.After(settings_.launchDelaySeconds, [op, self = self_]() mutable {
        DesktopReviewService* service = *self;
        if (!service) {
            op.Fail(ReviewErrorCode::ServiceUnavailable);
            return;
        }
        service->launchPending_ = false;
        // Unlike launchError, showDialog is read when the delay ends, so a change made meanwhile
        // counts.
        if (service->settings_.showDialog)
            service->OpenDialog(op);
        else
            op.Succeed(ReviewOutcome::Unknown);  // the store chose not to show it
    });
    return op;
}

void DesktopReviewService::OpenDialog(ReviewLaunchOperation op) {
    dialogOpen_ = true;
    dialogOp_ = op;
    stars_ = 0;
    ++dialogsShown_;
    // The serial ties the timer to this dialog. With a 5 second auto-close, if dialog 1 is closed
    // after 1 second and dialog 2 opens at 3, the first timer fires at 5 with serial 1, finds 2
    // and leaves the new dialog open.
    const std::uint64_t serial = ++dialogSerial_;
    if (settings_.autoCloseSeconds > 0.0) {
        delayed_.After(settings_.autoCloseSeconds, [self = self_, serial] {
            DesktopReviewService* service = *self;
            // Nobody answered: an unattended run says nothing about the player.
            if (service && service->dialogOpen_ && service->dialogSerial_ == serial)
                service->Close(0, ReviewOutcome::Unknown);
        });
    }
}

// Numbers outside 1 to kStars count as a dismissal: 7 gives NotNow with a rating of 0, just as 0
// does.
void DesktopReviewService::CloseDialog(int stars) {
    const bool rated = stars >= 1 && stars <= kStars;
    Close(rated ? stars : 0, rated ? ReviewOutcome::Rated : ReviewOutcome::NotNow);
}

void DesktopReviewService::CloseDialogNever() {
    Close(0, ReviewOutcome::Never);
}

void DesktopReviewService::Close(int stars, ReviewOutcome outcome) {
    // A repeated close does nothing, so a launch is not answered twice.
    if (!dialogOpen_) return;
    dialogOpen_ = false;
    // A dismissal overwrites an earlier rating with 0.
    lastRating_ = stars;
    engine_.PostToMainThread([op = dialogOp_, outcome]() mutable { op.Succeed(outcome); });
    dialogOp_ = {};
}

// --- The overlay ---

UIRect DesktopReviewService::DialogRect(Vec2 windowSize) const {
    // At 1280 x 720 the scale is 1 and the card starts at (410, 220).
    const float s = Scale(windowSize);
    const float w = 460 * s;
    const float h = 280 * s;
    return {(windowSize.x - w) * 0.5f, (windowSize.y - h) * 0.5f, w, h};
}

UIRect DesktopReviewService::StarRect(int star, Vec2 windowSize) const {
    const float s = Scale(windowSize);
    const UIRect d = DialogRect(windowSize);
    const float side = 56 * s;
    const float gap = 12 * s;
    // Five stars of 56 and four gaps of 12 make 328, which leaves 66 on either side of the 460
    // wide card. At scale 1, star 1 starts at x 476 and star 5 at 748.
    const float row = kStars * side + (kStars - 1) * gap;
    return {d.x + (d.w - row) * 0.5f + static_cast<float>(star - 1) * (side + gap), d.y + 110 * s,
            side, side};
}

UIRect DesktopReviewService::NeverRect(Vec2 windowSize) const {
    const float s = Scale(windowSize);
    const UIRect d = DialogRect(windowSize);
    return {d.x + 24 * s, d.y + d.h - 74 * s, 124 * s, 48 * s};
}

UIRect DesktopReviewService::NotNowRect(Vec2 windowSize) const {
    const float s = Scale(windowSize);
    const UIRect d = DialogRect(windowSize);
    return {d.x + 160 * s, d.y + d.h - 74 * s, 124 * s, 48 * s};
}

UIRect DesktopReviewService::SubmitRect(Vec2 windowSize) const {
    const float s = Scale(windowSize);
    const UIRect d = DialogRect(windowSize);
    // Measured from the right edge: 148 is the 124 of the button plus a 24 margin, matching the
    // left margin of "Never".
    return {d.x + d.w - 148 * s, d.y + d.h - 74 * s, 124 * s, 48 * s};
}

void DesktopReviewService::Draw(DrawList& out, Vec2 windowSize) const {
    if (!dialogOpen_) return;
    const float s = Scale(windowSize);
    const UIRect d = DialogRect(windowSize);
    // Later commands lie over earlier ones, so the shade goes in first, then the card, then its
    // contents.
    out.commands.push_back(Box({0, 0, windowSize.x, windowSize.y}, kShade));
    out.commands.push_back(Box(d, kCard, 14 * s));
    out.commands.push_back(
        Label({d.x, d.y + 24 * s, d.w, 40 * s}, "Enjoying the game?", 28 * s, kText, true));
    out.commands.push_back(Label({d.x, d.y + 64 * s, d.w, 30 * s},
                                 "Tap a star to rate it on the store.", 18 * s, kText));
    for (int star = 1; star <= kStars; ++star) {
        const UIRect r = StarRect(star, windowSize);
        // Lights the chosen star and those before it: with 3 chosen, boxes 1 to 3 are lit.
        out.commands.push_back(Box(r, star <= stars_ ? kStarOn : kStarOff, 10 * s));
        out.commands.push_back(Label(r, std::to_string(star), 24 * s, kText, true));
    }
    const UIRect never = NeverRect(windowSize);
    out.commands.push_back(Box(never, kStarOff, 10 * s));
    out.commands.push_back(Label(never, "Never", 20 * s, kText));
    const UIRect notNow = NotNowRect(windowSize);
    out.commands.push_back(Box(notNow, kStarOff, 10 * s));
    out.commands.push_back(Label(notNow, "Not now", 20 * s, kText));
    const UIRect submit = SubmitRect(windowSize);
    out.commands.push_back(Box(submit, stars_ > 0 ? kButton : kButtonGreyed, 10 * s));
    out.commands.push_back(Label(submit, "Submit", 20 * s, kWhite, true));
}

bool DesktopReviewService::Press(Vec2 point, Vec2 windowSize) {
    if (!dialogOpen_) return false;
    // Picking a star only selects it; the dialog stays open and another star can replace it until
    // Submit.
    for (int star = 1; star <= kStars; ++star)
        if (StarRect(star, windowSize).Contains(point)) stars_ = star;
    if (NeverRect(windowSize).Contains(point))
        CloseDialogNever();
    else if (NotNowRect(windowSize).Contains(point))
        CloseDialog(0);
    else if (SubmitRect(windowSize).Contains(point) && stars_ > 0)  // greyed until a star
        CloseDialog(stars_);
    return true;  // the dialog takes every press while open
}

bool DesktopReviewService::Back() {
    if (!dialogOpen_) return false;
    // Stars already picked are dropped, as the back key does not submit them.
    CloseDialog(0);
    return true;
}

}  // namespace platform
