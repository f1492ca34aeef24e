#pragma once
// The holder of a native handle, with the reader of a native side's text.
#include <cstdint>
#include <functional>
#include <string>

namespace mossgrove {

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
