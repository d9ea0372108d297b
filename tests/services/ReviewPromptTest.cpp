/*
 * Checks when the game asks for a review and how one exchange with the desktop review service
 * runs. Each call of Adview::Review raises a stored count, and certain counts start an exchange in
 * AndroidReview, which spans frames: it requests information, launches the dialog and waits for
 * the player, with IsTryingToAskForReview set until it ends. The count lives in the preference
 * store, while the player's answer is kept under the GameSettings directory, so tests reset the
 * two separately.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/DesktopReviewService.h"
#include "platform/store/PreferenceStore.h"
#include "services/Adview.h"
#include "services/AndroidReview.h"
#include "services/ReviewMemory.h"
#include "ui/GameSettings.h"
#include "vocabulary/StoreKeys.h"

using namespace platform;
using namespace football;

namespace {

constexpr int kScene = 1;

// The review prompt's two components on one object, as the game scene has them.
struct ReviewPrompt : ::testing::Test {
    Engine engine;
    // Held by pointer so that a test can destroy the service and build another while the engine
    // and the scene live on.
    std::unique_ptr<DesktopReviewService> service = std::make_unique<DesktopReviewService>(engine);
    LogCapture log;
    Adview* adview = nullptr;
    AndroidReview* review = nullptr;

    void SetUp() override {
        PreferenceStore::UseMemory();
        GameSettings::UseDirectory("");  // a player who has never answered
        logging::SetQuiet(true);
        engine.RegisterScene(kScene, "Review", [](Scene& s) {
            SceneObject* o = s.CreateObject("Review");
            o->AddComponent<Adview>()->review = o->AddComponent<AndroidReview>();
        });
        engine.LoadScene(kScene);
        adview = engine.scene()->Find("Review")->GetComponent<Adview>();
        review = adview->review;
        engine.Frame(1.0 / 60);
    }
    void TearDown() override {
        logging::SetQuiet(false);
        PreferenceStore::Reset();
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Frame(1.0 / 60);
        }
        return done();
    }
    int Stored() const { return PreferenceStore::Get().GetInt(keys::kPlayTime, 0); }
    // Counts exchanges started, not dialogs shown, by the line each one logs first. Clearing the
    // log therefore sets it back to zero.
    int Asks() const { return log.Count(AndroidReview::kRequestRoutine); }
};

TEST_F(ReviewPrompt, FromAFreshStoreEveryOtherHalfUpToTheTwentiethAsks) {
    std::vector<int> askingCalls;
    // Runs past 20 so that the even counts 22 and 24 are seen not to ask. The request line is
    // logged within Review itself, which is why it can be matched to its call before the frame
    // runs.
    for (int call = 1; call <= 24; ++call) {
        const int before = Asks();
        adview->Review();
        EXPECT_EQ(Stored(), call);
        EXPECT_EQ(adview->playtime, call);
        if (Asks() > before) askingCalls.push_back(call);
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(askingCalls, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
}

TEST_F(ReviewPrompt, StoredCountsOutsideTheAskingOnesOnlyCount) {
    struct Case {
        int stored;
        bool asks;
        int after;
    };
    // The count is raised first and the new value decides: 19 becomes 20 and asks, 20 becomes 21
    // and does not. The even results -2 and 0 do not ask either, and INT_MAX stays where it is
    // instead of overflowing.
    for (const Case& c : {Case{19, true, 20}, Case{20, false, 21}, Case{-3, false, -2},
                          Case{-1, false, 0}, Case{INT_MAX, false, INT_MAX}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // Writing to the store is enough, since Review counts on from the stored value and not
        // from what the component last held.
        PreferenceStore::Get().SetInt(keys::kPlayTime, c.stored);
        log.Clear();
        adview->Review();
        EXPECT_EQ(Asks() > 0, c.asks);
        EXPECT_EQ(Stored(), c.after);
    }
}

TEST_F(ReviewPrompt, TheCountIsSavedAtOnce) {
    testutil::TempDir dir;
    PreferenceStore::UseDirectory(dir.str());
    adview->Review();
    PreferenceStore::UseDirectory(dir.str());  // reopened from the file: nothing unsaved survives
    EXPECT_EQ(Stored(), 1);
}

TEST_F(ReviewPrompt, AnExchangeRequestsTheInformationThenLaunchesTheDialogWithIt) {
    // One below an asking count, so a single call makes it 2 and starts the exchange.
    PreferenceStore::Get().SetInt(keys::kPlayTime, 1);
    adview->Review();
    EXPECT_TRUE(review->IsTryingToAskForReview);
    ASSERT_TRUE(FramesUntil([&] { return service->dialogOpen(); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{AndroidReview::kRequestRoutine,
                                                     AndroidReview::kLaunchRoutine}));
    service->CloseDialog(5);
    ASSERT_TRUE(FramesUntil([&] { return !review->IsTryingToAskForReview; }));
    EXPECT_EQ(review->_myPlayReviewInfo, nullptr);  // good for one launch only
    EXPECT_EQ(service->lastRating(), 5);
    EXPECT_EQ(log.Lines().size(), 2u);  // no error

    // The next exchange, two halves later, makes a client of its own and succeeds again (for a
    // player who has not rated yet).
    GameSettings::UseDirectory("");
    // The count goes from 2 to 3, which does not ask, and then to 4, which does.
    adview->Review();
    adview->Review();
    ASSERT_TRUE(FramesUntil([&] { return service->dialogOpen(); }));
    service->CloseDialog(0);
    ASSERT_TRUE(FramesUntil([&] { return !review->IsTryingToAskForReview; }));
    EXPECT_EQ(service->dialogsShown(), 2);
    EXPECT_EQ(log.Count(AndroidReview::kLaunchRoutine), 2);
}

// Plays the exchange of one qualifying call to its end, the player answering with `answer`.
void AskAndAnswer(ReviewPrompt& t, const std::function<void()>& answer) {
    // Two calls start exactly one exchange only from an even count between 0 and 18, for example 0
    // to 1 to 2. The answer is given once the dialog is open, as there is nothing to close before
    // that.
    t.adview->Review();
    t.adview->Review();
    ASSERT_TRUE(t.FramesUntil([&] { return t.service->dialogOpen(); }));
    answer();
    ASSERT_TRUE(t.FramesUntil([&] { return !t.review->IsTryingToAskForReview; }));
}

TEST_F(ReviewPrompt, AfterARatingOrNeverThePromptNeverReturnsNotEvenInANewRun) {
    struct Case {
        const char* name;
        std::function<void(DesktopReviewService&)> answer;
    };
    const Case cases[] = {
        {"rated", [](DesktopReviewService& s) { s.CloseDialog(4); }},
        {"never", [](DesktopReviewService& s) { s.CloseDialogNever(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so the answer remembered from the case before cannot
        // silence this one.
        testutil::TempDir dir;
        GameSettings::UseDirectory(dir.str());
        PreferenceStore::Get().SetInt(keys::kPlayTime, 0);
        AskAndAnswer(*this, [&] { c.answer(*service); });
        EXPECT_TRUE(ReviewMemory::Answered());
        GameSettings::UseDirectory(dir.str());              // the next run reads the file again
        PreferenceStore::Get().SetInt(keys::kPlayTime, 0);  // which also empties the store
        log.Clear();
        // Twenty calls from zero pass all ten asking counts, 2 to 20, so a forgotten answer would
        // show up as a request.
        for (int half = 0; half < 20; ++half) adview->Review();
        for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
        EXPECT_EQ(Asks(), 0);
        EXPECT_FALSE(service->dialogOpen());
    }
}

TEST_F(ReviewPrompt, NotNowSkipsTheNextMatchesThenAsksAgain) {
    AskAndAnswer(*this, [&] { service->CloseDialog(0); });
    log.Clear();
    // A match is two halves and so two calls. Counts above 20 do not ask, so kNotNowMatches must
    // stay small enough for the final pair below to end at 20 or less.
    for (int match = 0; match < ReviewMemory::kNotNowMatches; ++match) {
        adview->Review();
        adview->Review();
    }
    EXPECT_EQ(Asks(), 0);
    adview->Review();
    adview->Review();
    EXPECT_EQ(Asks(), 1);
}

TEST_F(ReviewPrompt, TheDialogWaitsWhileItIsHeldBack) {
    bool resultCardUp = true;
    review->holdPrompt = [&resultCardUp] { return resultCardUp; };
    adview->Review();
    adview->Review();
    for (int i = 0; i < 300; ++i) engine.Frame(1.0 / 60);
    EXPECT_FALSE(service->dialogOpen());
    // No further Review call is made: the exchange already under way asks the condition again and
    // opens the dialog once it turns false.
    resultCardUp = false;
    EXPECT_TRUE(FramesUntil([&] { return service->dialogOpen(); }));
}

TEST_F(ReviewPrompt, AServiceErrorIsLoggedByNameAndEndsTheExchange) {
    struct Case {
        std::string name;
        std::function<void(ReviewPrompt&)> arrange;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"request refused",
         [](ReviewPrompt& t) {
             t.service->settings().requestError = ReviewErrorCode::RequestFailed;
         },
         {"requestFlowOperationRoutine", "review info error: RequestFailed"}},
        {"launch refused",
         [](ReviewPrompt& t) { t.service->settings().launchError = ReviewErrorCode::LaunchFailed; },
         {"requestFlowOperationRoutine", "launchFlowOperationRoutine",
          "review launch error: LaunchFailed"}},
        {"no service",
         [](ReviewPrompt& t) { t.service.reset(); },
         {"requestFlowOperationRoutine", "review info error: ServiceUnavailable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.reset();  // the one before goes first: services nest while they live
        service = std::make_unique<DesktopReviewService>(engine);
        // Comes after the rebuild because the error settings belong to the service object, and
        // before the call that uses them. The last case removes the service again, so the exchange
        // meets none.
        c.arrange(*this);
        // The next call makes the count 4, which asks in each case.
        PreferenceStore::Get().SetInt(keys::kPlayTime, 3);
        log.Clear();
        adview->Review();
        EXPECT_EQ(Stored(), 4);  // the count advances whatever the service answers
        ASSERT_TRUE(FramesUntil([&] { return !review->IsTryingToAskForReview; }));
        // One more frame catches a line logged after the exchange has ended; the log must match
        // exactly.
        engine.Frame(1.0 / 60);
        EXPECT_EQ(log.Lines(), c.lines);
        // The pointer is tested first because the last case leaves no service.
        EXPECT_FALSE(service && service->dialogOpen());
        EXPECT_EQ(review->_myPlayReviewInfo, nullptr);
    }
}

}  // namespace
