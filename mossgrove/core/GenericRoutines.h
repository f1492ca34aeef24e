#pragma once
// Small routines written once for any element or result type: an in-place shuffle, the routine that turns a
// pending platform sign-in into a task result, and the holder of a native handle with its text reader.
// (The web API client's generic request routines live with it, in api/ApiService.h.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/SignInException.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/runtime/Random.h"

namespace mossgrove {

// Shuffles `list` in place, every order equally likely (Fisher-Yates on the engine's random generator).
template <typename T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n-- > 1;) {
        auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n) + 1));
        std::iter_swap(list.begin() + static_cast<std::ptrdiff_t>(n),
                       list.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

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

class NativeHandleHolder;

// A holder and the native pointer it holds; both null in the null handle.
struct NativeHandle {
    const NativeHandleHolder* holder = nullptr;
    void* pointer = nullptr;
    friend bool operator==(const NativeHandle&, const NativeHandle&) = default;
};

// Holds one native handle: the pair of this holder and a native pointer, or the null pair after Reset.
class NativeHandleHolder {
public:
    using Handle = NativeHandle;
    static constexpr Handle kNullHandle{};

    explicit NativeHandleHolder(void* pointer) : handle_{this, pointer} {}
    NativeHandleHolder(const NativeHandleHolder&) = delete;
    NativeHandleHolder& operator=(const NativeHandleHolder&) = delete;

    void Reset() { handle_ = kNullHandle; }
    // Throws std::logic_error after Reset.
    Handle GetHandle() const;

    // A native text function: given a buffer and its size it writes the text with a terminating zero and
    // returns the size the text needs (called first with no buffer and size 0).
    using NativeTextFunction = std::function<std::int32_t(char* buffer, std::int32_t size)>;
    // Larger sizes are taken as a fault of the native side and give no text.
    static constexpr std::int32_t kMaxTextSize = 1 << 20;
    // The native text as UTF-8 (invalid bytes become U+FFFD). No text (the empty text) when the size is 0 or
    // less or absurd, when the second call asks for more than the buffer holds, or when anything throws (one
    // error line).
    static std::string ReadNativeText(const NativeTextFunction& read);

private:
    Handle handle_;
};

}  // namespace mossgrove
