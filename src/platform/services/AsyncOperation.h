#pragma once
// The handle of a service request that completes later, on the main thread. Copies share one
// state. The game either waits for it frame by frame,
//   co_await WaitUntil(op.Done());
// or asks to be called when it completes. The service completes it exactly once.
// Use Done() rather than a lambda written inside the co_await: g++ 12 destroys the captures of
// a lambda temporary in a co_await expression twice (a use-after-free with any shared_ptr).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class Result, class ErrorCode>
class AsyncOperation {
  public:
    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    // A predicate for WaitUntil that holds once the operation is done.
    std::function<bool()> Done() const {
        return [state = state_] { return state->done; };
    }
    // ErrorCode{} (no error) until done, and when it succeeded.
    ErrorCode Error() const { return state_->error; }
    // The result once done without an error; a default Result otherwise.
    const Result& GetResult() const { return state_->result; }

    // Runs fn when the operation completes (at once if it already has).
    void OnCompleted(std::function<void(const AsyncOperation&)> fn) const {
        if (state_->done)
            fn(*this);
        else
            state_->completed.push_back(std::move(fn));
    }

    // --- For the service ---
    void Succeed(Result result) { Finish(ErrorCode{}, std::move(result)); }
    void Fail(ErrorCode error) { Finish(error, Result{}); }

  private:
    struct State {
        bool done = false;
        ErrorCode error{};
        Result result{};
        std::vector<std::function<void(const AsyncOperation&)>> completed;
    };

    void Finish(ErrorCode error, Result result) {
        if (state_->done) return;  // completes once; a late second answer is dropped
        state_->done = true;
        state_->error = error;
        state_->result = std::move(result);
        auto callbacks = std::move(state_->completed);
        for (auto& fn : callbacks) fn(*this);
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
