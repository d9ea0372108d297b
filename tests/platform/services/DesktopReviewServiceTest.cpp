/*
 * Walks the two steps of asking for a review, requesting information and then launching with it,
 * against the desktop review service and its rating dialog. ReviewManager is given no service, so
 * it works with whichever one is current, here the fixture's. Both steps return operation handles
 * that are completed in a later frame, and a launch stays open for as long as its dialog does. The
 * tests therefore alternate between stepping frames and pressing the dialog's rectangles. The last
 * ones cover the flow without a service, the error names and the operation handle by itself.
 */
#include "platform/services/DesktopReviewService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ReviewManager.h"

using namespace platform;

namespace {

const Vec2 kWindow{1280, 720};

Vec2 Centre(UIRect r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The service is constructed with the engine, so the engine is declared first and destroyed last.
struct Review : ::testing::Test {
    Engine engine;
    DesktopReviewService review{engine};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Runs a frame before each check, so the smallest answer is 1; on reaching the limit it fails
    // the test and returns -1.
    int FramesUntil(const std::function<bool()>& pred, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            engine.Frame(1.0 / 60);
            if (pred()) return n;
        }
        ADD_FAILURE() << "never happened";
        return -1;
    }
    // Performs the whole request step, stepping the engine until it is answered. Each call yields
    // new information, which one launch uses up, and the result is null if the request was set to
    // fail.
    std::shared_ptr<ReviewInfo> Info() {
        ReviewManager manager;
        ReviewInfoOperation op = manager.RequestReviewFlow();
        FramesUntil([&] { return op.IsDone(); });
        return op.GetResult();
    }
    // Goes through the shared overlay entry, as the game's input would, and expects the press to
    // be taken even when the button under it does nothing.
    void Press(UIRect r) { EXPECT_TRUE(ServiceOverlay::PressAll(Centre(r), kWindow)); }
};

TEST_F(Review, BothStepsSucceedAndTheDialogClosesOnSubmit) {
    ReviewManager manager;
    ReviewInfoOperation request = manager.RequestReviewFlow();
    EXPECT_FALSE(request.IsDone());
    // 12 frames of 1/60 s are the 0.2 s a request takes.
    EXPECT_EQ(FramesUntil([&] { return request.IsDone(); }), 12);  // 0.2 s
    EXPECT_EQ(request.Error(), ReviewErrorCode::NoError);
    ASSERT_TRUE(request.GetResult());

    ReviewLaunchOperation launch = manager.LaunchReviewFlow(request.GetResult());
    FramesUntil([&] { return review.dialogOpen(); });
    EXPECT_FALSE(launch.IsDone());  // the launch lasts as long as the dialog
    DrawList list;
    ServiceOverlay::DrawAll(list, kWindow);
    EXPECT_FALSE(list.commands.empty());

    Press(review.SubmitRect(kWindow));  // greyed until a star is chosen
    EXPECT_TRUE(review.dialogOpen());
    Press(review.StarRect(4, kWindow));
    EXPECT_EQ(review.selectedStars(), 4);
    // The dialog closes within the press, but the launch is completed only by the next frame.
    Press(review.SubmitRect(kWindow));
    EXPECT_FALSE(review.dialogOpen());
    EXPECT_FALSE(launch.IsDone());  // answers through the main-thread queue
    Frames(1);
    EXPECT_TRUE(launch.IsDone());
    EXPECT_EQ(launch.Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(launch.GetResult(), ReviewOutcome::Rated);
    EXPECT_EQ(review.lastRating(), 4);
}

TEST_F(Review, NeverIsReportedAsTheChoice) {
    // The manager is a temporary that is gone after this statement; the operation it returned
    // carries on without it.
    auto launch = ReviewManager().LaunchReviewFlow(Info());
    FramesUntil([&] { return review.dialogOpen(); });
    Press(review.NeverRect(kWindow));
    Frames(1);
    EXPECT_EQ(launch.GetResult(), ReviewOutcome::Never);
    // Zero stands for no rating given.
    EXPECT_EQ(review.lastRating(), 0);
    // The three buttons of the bottom row do not overlap.
    const UIRect row[] = {review.NeverRect(kWindow), review.NotNowRect(kWindow),
                          review.SubmitRect(kWindow)};
    // Compares each button's right edge with the left edge of the next: Never with Not now, then
    // Not now with Submit.
    for (int i = 0; i + 1 < 3; ++i) EXPECT_LT(row[i].x + row[i].w, row[i + 1].x);
}

TEST_F(Review, NotNowAndTheBackKeyDismissWithoutARating) {
    auto launch = ReviewManager().LaunchReviewFlow(Info());
    FramesUntil([&] { return review.dialogOpen(); });
    EXPECT_TRUE(ServiceOverlay::PressAll({5, 5}, kWindow));  // outside the card: taken, ignored
    // A star is chosen first to show that Not now discards it: the last rating stays 0.
    Press(review.StarRect(2, kWindow));
    Press(review.NotNowRect(kWindow));
    Frames(1);
    EXPECT_TRUE(launch.IsDone());
    EXPECT_EQ(launch.GetResult(), ReviewOutcome::NotNow);
    EXPECT_EQ(review.lastRating(), 0);

    // Fresh information is needed, as the first launch has used up the earlier one.
    auto again = ReviewManager().LaunchReviewFlow(Info());
    FramesUntil([&] { return review.dialogOpen(); });
    // The back key ends the launch without an error, just like Not now.
    EXPECT_TRUE(ServiceOverlay::BackAll());
    Frames(1);
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(again.Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(review.dialogsShown(), 2);
    // With no dialog open, the press is left to the game.
    EXPECT_FALSE(ServiceOverlay::PressAll({5, 5}, kWindow));
}

TEST_F(Review, EachStepCanFailWithANamedCode) {
    review.settings().requestError = ReviewErrorCode::RequestFailed;
    ReviewInfoOperation request = ReviewManager().RequestReviewFlow();
    FramesUntil([&] { return request.IsDone(); });
    EXPECT_EQ(request.Error(), ReviewErrorCode::RequestFailed);
    EXPECT_FALSE(request.GetResult());

    // The request error must be cleared first, or Info would return null and the launch would be
    // refused for that reason instead.
    review.settings().requestError = ReviewErrorCode::NoError;
    review.settings().launchError = ReviewErrorCode::LaunchFailed;
    ReviewLaunchOperation launch = ReviewManager().LaunchReviewFlow(Info());
    FramesUntil([&] { return launch.IsDone(); });
    EXPECT_EQ(launch.Error(), ReviewErrorCode::LaunchFailed);
    EXPECT_FALSE(review.dialogOpen());
    // A launch that fails this way never gets as far as opening a dialog.
    EXPECT_EQ(review.dialogsShown(), 0);
}

TEST_F(Review, InformationServesOneLaunchAndOneDialogOpensAtATime) {
    std::shared_ptr<ReviewInfo> info = Info();
    std::shared_ptr<ReviewInfo> other = Info();
    // All four launches are made before a frame runs. The first claims the information at the
    // call, so the second is refused although no dialog is open yet.
    ReviewLaunchOperation first = ReviewManager().LaunchReviewFlow(info);
    ReviewLaunchOperation reused = ReviewManager().LaunchReviewFlow(info);
    ReviewLaunchOperation none = ReviewManager().LaunchReviewFlow(nullptr);
    // This information is unused and valid; the launch is refused only because the first is still
    // under way, hence LaunchFailed and not InvalidReviewInfo.
    ReviewLaunchOperation overlapping = ReviewManager().LaunchReviewFlow(other);
    EXPECT_FALSE(reused.IsDone());  // even a refusal answers on the main thread
    Frames(1);
    EXPECT_EQ(reused.Error(), ReviewErrorCode::InvalidReviewInfo);
    EXPECT_EQ(none.Error(), ReviewErrorCode::InvalidReviewInfo);
    EXPECT_EQ(overlapping.Error(), ReviewErrorCode::LaunchFailed);
    EXPECT_FALSE(first.IsDone());
    FramesUntil([&] { return review.dialogOpen(); });
    // Closes the dialog with a rating of 5 directly, without pressing a star or Submit.
    review.CloseDialog(5);
    Frames(1);
    EXPECT_EQ(first.Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(review.lastRating(), 5);
}

TEST_F(Review, AStoreThatDeclinesToShowStillEndsTheLaunchWell) {
    review.settings().showDialog = false;
    ReviewLaunchOperation launch = ReviewManager().LaunchReviewFlow(Info());
    FramesUntil([&] { return launch.IsDone(); });
    // The error code does not tell the caller that no dialog was shown.
    EXPECT_EQ(launch.Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(review.dialogsShown(), 0);
}

// The game's review routine: each step waited for frame by frame.
class Asker : public ComponentOf<Asker> {
  public:
    std::vector<std::string> log;
    // The operations are locals of the coroutine, so they live across the waits. Each run adds
    // exactly one line to log, which is what the test waits for.
    Routine Ask() {
        ReviewManager manager;
        ReviewInfoOperation request = manager.RequestReviewFlow();
        co_await WaitUntil(request.Done());
        // Must be checked before launching, because a failed request has no information to pass
        // on.
        if (request.Error() != ReviewErrorCode::NoError) {
            log.push_back(std::string("info error ") + ToString(request.Error()));
            co_return;
        }
        ReviewLaunchOperation launch = manager.LaunchReviewFlow(request.GetResult());
        co_await WaitUntil(launch.Done());
        log.push_back(std::string("launched ") + ToString(launch.Error()));
    }
};

TEST_F(Review, ARoutineWaitsForEachStepFrameByFrame) {
    // Nobody presses anything in this test, so the dialog has to close by itself for the launch to
    // finish.
    review.settings().autoCloseSeconds = 1.0;
    engine.RegisterScene(0, "S", [](Scene& s) { s.CreateObject("Review")->AddComponent<Asker>(); });
    engine.LoadScene(0);
    Asker* asker = engine.scene()->Find("Review")->GetComponent<Asker>();
    asker->StartRoutine(asker->Ask());
    FramesUntil([&] { return !asker->log.empty(); });
    EXPECT_EQ(asker->log, (std::vector<std::string>{"launched NoError"}));

    review.settings().requestError = ReviewErrorCode::ServiceUnavailable;
    // Without this the wait below would end on the first run's line.
    asker->log.clear();
    asker->StartRoutine(asker->Ask());
    FramesUntil([&] { return !asker->log.empty(); });
    EXPECT_EQ(asker->log, (std::vector<std::string>{"info error ServiceUnavailable"}));
}

TEST(ReviewWithoutService, EveryStepFailsAtOnce) {
    // A service still registered from another test would make the checks below meaningless, so
    // stop here.
    ASSERT_EQ(ReviewService::Current(), nullptr);
    ReviewManager manager;
    ReviewInfoOperation request = manager.RequestReviewFlow();
    // With no service the operation comes back already completed; no engine exists here to run a
    // frame.
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), ReviewErrorCode::ServiceUnavailable);
    // The absent service is reported ahead of the null information.
    EXPECT_EQ(manager.LaunchReviewFlow(nullptr).Error(), ReviewErrorCode::ServiceUnavailable);
}

TEST(ReviewErrorNames, AreDistinctWords) {
    // A set drops duplicates, so five names remain only if all of them differ.
    std::set<std::string> names;
    for (ReviewErrorCode code : {ReviewErrorCode::NoError, ReviewErrorCode::ServiceUnavailable,
                                 ReviewErrorCode::RequestFailed, ReviewErrorCode::InvalidReviewInfo,
                                 ReviewErrorCode::LaunchFailed})
        names.insert(ToString(code));
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(names.count("Unknown"), 0u);
}

TEST(AsyncOperationHandle, CompletesOnceAndTellsEveryListener) {
    AsyncOperation<int, ReviewErrorCode> op;
    int calls = 0;
    op.OnCompleted([&](const auto& o) {
        ++calls;
        EXPECT_EQ(o.GetResult(), 7);
    });
    // Copies share one state: completing the copy also completes op and calls its listener.
    AsyncOperation<int, ReviewErrorCode> copy = op;
    copy.Succeed(7);
    copy.Fail(ReviewErrorCode::LaunchFailed);  // too late: dropped
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.Error(), ReviewErrorCode::NoError);
    op.OnCompleted([&](const auto&) { ++calls; });  // already done: at once
    // One call from Succeed and one from the late listener; the dropped Fail adds none.
    EXPECT_EQ(calls, 2);
}

}  // namespace
