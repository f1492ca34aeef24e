#pragma once
// The platform sign-in facade: a platform's own account sign-in (a console or phone account) behind one small
// interface. The desktop has no implementation, so every sign-in asked of it fails at once with code 6;
// a platform build installs one with SetImplementation.
//
//   Task<PlatformSignInUser> task = PlatformSignIn::DefaultInstance().SignIn();
//   // completes: the user (status 0 or -1), cancelled (2), or fails with SignInException(status).what()
#include <memory>
#include <string>
#include <string_view>

#include "api/OperationStatusRoutine.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Task.h"

namespace mossgrove {

struct PlatformSignInConfiguration {
    bool useDefaultAccount = false;
    std::string clientId;
    bool requestAuthCode = false;
    bool forceTokenRefresh = false;
    bool requestEmail = false;    // set by the desktop client
    bool requestIdToken = false;  // set by the desktop client
    bool hidePopups = false;
};

// What a platform sign-in gives back. The result handler passes idToken and nonce on to the game service.
struct PlatformSignInUser {
    std::string userId;
    std::string nonce;
    std::string displayName;
    std::string email;
    std::string givenName;
    std::string familyName;
    std::string imageUrl;
    std::string idToken;
};

// The status codes a platform sign-in reports; the names are shown to the player.
enum class PlatformSignInStatus {
    SuccessCached = -1,
    Success = 0,
    Canceled = OperationStatusRoutine::kCancelled,
    NotAvailable = OperationStatusRoutine::kNotStarted,
};
// The enumerator's name, or the number as text for a code the game gives no name.
std::string PlatformSignInStatusName(int code);

class IPlatformSignInImpl {
public:
    using Operation = std::shared_ptr<const OperationHandle<PlatformSignInUser>>;
    virtual ~IPlatformSignInImpl() = default;
    virtual Operation SignIn() = 0;
    virtual Operation SecondSignIn() = 0;
    virtual void SetOption(bool flag) = 0;
    virtual void SignOut() = 0;
    virtual void Release() = 0;
};

class PlatformSignIn {
public:
    static PlatformSignIn& DefaultInstance();  // made on first use, kept for the run
    static const std::shared_ptr<PlatformSignInConfiguration>& Configuration();
    // Throws SignInException (code 6) when the default instance exists, a configuration is set and `value`
    // is another one.
    static void SetConfiguration(std::shared_ptr<PlatformSignInConfiguration> value);
    static void LogFixedError();

    engine::Task<PlatformSignInUser> SignIn();
    engine::Task<PlatformSignInUser> SecondSignIn();
    void SetOption(bool flag);
    void SignOut();  // clears the configuration, then forwards
    void Release();

    void SetImplementation(std::unique_ptr<IPlatformSignInImpl> implementation);
    // Tests: forget the default instance and the configuration.
    static void ResetForTests();

private:
    engine::Task<PlatformSignInUser> Run(IPlatformSignInImpl::Operation (IPlatformSignInImpl::*start)());

    std::unique_ptr<IPlatformSignInImpl> implementation_;
};

// The object the facade's waits run on. Every Instance() makes a new one.
class SignInHost : public engine::MonoBehaviour {
public:
    static SignInHost* Instance();
    static SignInHost* last();
};

}  // namespace mossgrove
