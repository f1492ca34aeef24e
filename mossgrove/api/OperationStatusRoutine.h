#pragma once
// The routine that turns a pending platform sign-in into a task result.
#include <memory>

#include "api/SignInException.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

namespace mossgrove {

// A pending operation of a platform sign-in, as the status routine reads it.
template <typename T>
class OperationHandle {
public:
    virtual ~OperationHandle() = default;
    virtual bool IsPending() const = 0;
    // 0 or -1: done with a result; 2: cancelled; anything else: failed with that code.
    virtual int Status() const = 0;
    virtual T Result() const = 0;
};

class OperationStatusRoutine {
public:
    static constexpr int kCancelled = 2;
    // The code of a sign-in that could not be started; also used when no operation is given.
    static constexpr int kNotStarted = 6;

    // Waits (testing once per frame) until `operation` is no longer pending, then completes `completion`:
    // cancelled for status 2, the result for 0 and -1, otherwise a failure whose error text is
    // SignInException(status).what(). The caller starts it on a host component.
    template <typename T>
    static engine::Routine Create(std::shared_ptr<const OperationHandle<T>> operation,
                                  engine::TaskCompletionSource<T> completion) {
        if (!operation) {
            completion.TrySetException(SignInException(kNotStarted).what());
            co_return;
        }
        // A named wait: g++ 12 mishandles temporaries with non-trivial members in co_await expressions.
        engine::WaitWhile pending{[operation] { return operation->IsPending(); }};
        co_await pending;
        int status = operation->Status();
        if (status == kCancelled)
            completion.TrySetCanceled();
        else if (status == 0 || status == -1)
            completion.TrySetResult(operation->Result());
        else
            completion.TrySetException(SignInException(status).what());
    }
};

}  // namespace mossgrove
