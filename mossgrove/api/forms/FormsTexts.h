#pragma once
// Fixed texts of the sign-up form and the feedback form: paths, field names, patterns, messages and log texts.
#include <cstddef>
#include <string_view>

namespace mossgrove::api_texts {

// ---- Sign-up form ----

inline constexpr std::string_view kSignUpPath = "profile/update";
// The name and the second text go under the same field names as the form sign-in's.
inline constexpr std::string_view kSignUpOptionField = "region";
inline constexpr std::string_view kSignUpPictureField = "picture";
inline constexpr std::string_view kSignUpPngExtension = ".png";
inline constexpr std::string_view kSignUpPngType = "image/png";
inline constexpr std::string_view kSignUpOtherPictureType = "image/jpeg";
// The largest picture file the form sends; a larger one is refused before anything is sent.
inline constexpr std::size_t kSignUpMaxPictureBytes = 2u << 20;
inline constexpr std::size_t kSignUpMinNameLength = 5;
inline constexpr std::size_t kSignUpMinSecondLength = 8;
inline constexpr float kSignUpFocusedWidth = 230;
inline constexpr float kSignUpNormalWidth = 204;
inline constexpr float kSignUpOpenSeconds = 0.7f;
// The row the third entry hides: the same key as the visibility map's profile row.
inline constexpr std::string_view kSignUpHiddenRowKey = "profile-form";

inline constexpr std::string_view kSignUpNameTooShort = "The name needs at least 5 characters.";
inline constexpr std::string_view kSignUpSecondTooShort = "The password needs at least 8 characters.";
inline constexpr std::string_view kSignUpOptionMissing = "Choose a region.";
inline constexpr std::string_view kSignUpOptionNotAllowed = "This region cannot be chosen.";
inline constexpr std::string_view kSignUpPictureTooLarge = "The picture is too large (at most 2 MiB).";
inline constexpr std::string_view kSignUpPictureUnreadable = "The picture could not be read.";
inline constexpr std::string_view kSignUpSaved = "Your profile is saved.";
inline constexpr std::string_view kSignUpErrorSeparator = "\n";

// A service error that holds one of these codes (looked for in lower case, in this order) is shown as its
// message; any other error is shown as it came. The codes are the service's and occur in no message here.
struct FormMessage {
    std::string_view match;  // a code looked for, or a whole server message
    std::string_view shown;
};
inline constexpr FormMessage kSignUpErrorFragments[10] = {
    {"name_taken", "This name is already taken."},
    {"name_too_short", "The name is too short."},
    {"name_too_long", "The name is too long."},
    {"name_invalid", "The name may hold letters, digits and spaces only."},
    {"password_too_short", "The password is too short."},
    {"password_weak", "Choose a stronger password."},
    {"region_invalid", "Choose a region from the list."},
    {"picture_invalid", "The picture could not be used."},
    {"unauthorized", "Please sign in again."},
    {"rate_limited", "Too many changes; try again later."},
};
inline constexpr FormMessage kSignUpMessageFragments[2] = {
    {"unauthorized", "Please sign in again."},
    {"server_error", "The service is busy; try again later."},
};

inline constexpr std::string_view kSignUpOptionRead = "selected region: {}";
inline constexpr std::string_view kSignUpOptionKey = "region key: {}";
inline constexpr std::string_view kSignUpPictureAttached = "picture attached: {}";
inline constexpr std::string_view kSignUpPictureMissing = "no picture file at {}; sending without a picture";
inline constexpr std::string_view kSignUpPictureRefused = "picture {} refused: {}";
inline constexpr std::string_view kSignUpNoService = "no web API service; nothing is sent";
inline constexpr std::string_view kSignUpPostFailed = "profile form failed: {}";
inline constexpr std::string_view kSignUpRefused = "profile form refused with {} errors";
inline constexpr std::string_view kSignUpListingErrors = "listing the service's errors";
inline constexpr std::string_view kSignUpErrorsJoined = "profile form errors: {}";
inline constexpr std::string_view kSignUpMessageError = "profile form message: {}";
inline constexpr std::string_view kSignUpReply = "profile form reply: {}";
inline constexpr std::string_view kSignUpError = "error: {}";
inline constexpr std::string_view kSignUpShownErrors = "shown errors: {}";
inline constexpr std::string_view kSignUpNoErrors = "no errors to show";
inline constexpr std::string_view kSignUpNoOption = "no dropdown option \"{}\"; the choice is left as it is";

// ---- Feedback form ----

inline constexpr std::string_view kFeedbackPath = "feedback";
inline constexpr std::string_view kFeedbackNameField = "name";
inline constexpr std::string_view kFeedbackPhoneField = "phone";
inline constexpr std::string_view kFeedbackEmailField = "email";
inline constexpr std::string_view kFeedbackRegionField = "region";
inline constexpr float kFeedbackTransitionSeconds = 0.3f;
inline constexpr float kFeedbackTransitionKind = 3;

inline constexpr std::size_t kFeedbackMinNameLength = 3;
// Letters (any script), spaces, apostrophes and hyphens.
inline constexpr std::string_view kFeedbackNamePattern = R"([\p{L}][\p{L} '\-]*)";
inline constexpr std::string_view kFeedbackForbiddenNames[3] = {"admin", "moderator", "ternwick"};
inline constexpr std::size_t kFeedbackMinPhoneLength = 8;
inline constexpr std::string_view kFeedbackPhonePattern = R"(\+?[0-9 ]{8,20})";
inline constexpr std::string_view kFeedbackEmailParts[2] = {"@", "."};
inline constexpr std::size_t kFeedbackMaxEmailLength = 100;

inline constexpr std::string_view kFeedbackAllRequired = "Please fill in every field.";
inline constexpr std::string_view kFeedbackNameInvalid = "Please enter your name (letters only, at least 3).";
inline constexpr std::string_view kFeedbackNameNotAllowed = "This name cannot be used.";
inline constexpr std::string_view kFeedbackPhoneInvalid = "Please enter a phone number of at least 8 digits.";
inline constexpr std::string_view kFeedbackEmailInvalid = "Please enter a valid e-mail address.";
inline constexpr std::string_view kFeedbackFailed = "The message could not be sent; please try again.";

// Server refusals and what the player sees for each; any other refusal shows the default.
inline constexpr FormMessage kFeedbackReplies[11] = {
    {"missing_fields", "Please fill in every field."},
    {"invalid_name", "The service did not accept the name."},
    {"invalid_phone", "The service did not accept the phone number."},
    {"invalid_email", "The service did not accept the e-mail address."},
    {"invalid_region", "Please choose a region from the list."},
    {"message_too_long", "The message is too long."},
    {"duplicate", "This message was sent already."},
    {"rate_limited", "Too many messages; please wait a little."},
    {"blocked", "Messages from this account are not accepted."},
    {"unauthorized", "Please sign in again."},
    {"maintenance", "The service is under maintenance; try again later."},
};
inline constexpr std::string_view kFeedbackReplyDefault = "The message was not accepted.";

inline constexpr std::string_view kFeedbackOpening = "opening the feedback form";
inline constexpr std::string_view kFeedbackSending = "sending feedback on {}";
inline constexpr std::string_view kFeedbackSent = "feedback accepted";
inline constexpr std::string_view kFeedbackRefused = "feedback refused: {}";
inline constexpr std::string_view kFeedbackError = "feedback failed: {}";
inline constexpr std::string_view kFeedbackInactive = "the feedback form is not active; nothing is sent";

}  // namespace mossgrove::api_texts
