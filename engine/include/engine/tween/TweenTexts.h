/*
 * Inline constants give every including source the same message pointers without duplicate
 * definitions.
 */
#pragma once
// Fixed log texts of the tween kit.

namespace engine::tween_texts {

// Ends with a colon and space, so it reads complete only with text appended.
inline constexpr const char* kNullTarget = "tween shortcut called with no target: ";
inline constexpr const char* kSequenceLocked = "sequence already started or nested: item not added";
inline constexpr const char* kTweenNotAddable =
    "tween is dead, nested already or the sequence itself: not added";
inline constexpr const char* kEndlessInSequence = "endless loops inside a sequence play once";

}  // namespace engine::tween_texts
