/*
 * Runs platform sign-ins through a replaceable implementation and reports each result as a task.
 * SignIn and SecondSignIn both go through Run, which starts the operation and lets a coroutine on
 * a host object complete the task. The default instance, the configuration and the latest host are
 * kept in function-local statics, shared by the whole process. Set the configuration before the
 * default instance is first used, because a different one is refused after that.
 */
#include "api/signin/PlatformSignIn.h"

#include "api/ApiTexts.h"
#include "api/SignInException.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

namespace texts = signin_texts;

namespace {

// A static inside a function is built at the first call, so other files' static initialisers can
// use it without depending on initialisation order.
std::unique_ptr<PlatformSignIn>& DefaultSlot() {
    static std::unique_ptr<PlatformSignIn> instance;
    return instance;
}

std::shared_ptr<PlatformSignInConfiguration>& ConfigurationSlot() {
    static std::shared_ptr<PlatformSignInConfiguration> configuration;
    return configuration;
}

engine::Ref<SignInHost>& LastHost() {
    static engine::Ref<SignInHost> host;
    return host;
}

}  // namespace

std::string PlatformSignInStatusName(int code) {
    switch (static_cast<PlatformSignInStatus>(code)) {
        case PlatformSignInStatus::SuccessCached: return "SuccessCached";
        case PlatformSignInStatus::Success: return "Success";
        case PlatformSignInStatus::Canceled: return "Canceled";
        case PlatformSignInStatus::NotAvailable: return "NotAvailable";
    }
    // Reached by a code that no case lists; the caller then gets its digits, so an unknown status
    // can still be told apart.
    return std::to_string(code);
}

PlatformSignIn& PlatformSignIn::DefaultInstance() {
    if (!DefaultSlot()) DefaultSlot() = std::make_unique<PlatformSignIn>();
    return *DefaultSlot();
}

const std::shared_ptr<PlatformSignInConfiguration>& PlatformSignIn::Configuration() {
    return ConfigurationSlot();
}

// Throws only if the instance exists, a configuration is set and the new pointer differs. Passing
// the same object again is accepted, and so is a new one after SignOut, which empties the slot.
void PlatformSignIn::SetConfiguration(std::shared_ptr<PlatformSignInConfiguration> value) {
    if (DefaultSlot() && ConfigurationSlot() && ConfigurationSlot() != value)
        throw SignInException(std::string(texts::kConfigurationLocked), OperationStatusRoutine::kNotStarted);
    ConfigurationSlot() = std::move(value);
}

void PlatformSignIn::LogFixedError() {
    engine::Log::Error(texts::kPlatformFixedError);
}

// Takes the operation as a member pointer, so both kinds of sign-in share the check for an
// implementation and the wiring of the task.
engine::Task<PlatformSignInUser> PlatformSignIn::Run(IPlatformSignInImpl::Operation (IPlatformSignInImpl::*start)()) {
    engine::TaskCompletionSource<PlatformSignInUser> completion;
    if (!implementation_) {
        // The caller gets a task that has already failed instead of an exception, so one result
        // handler is enough.
        completion.TrySetException(
            SignInException(std::string(texts::kNoPlatformSignIn), OperationStatusRoutine::kNotStarted).what());
        return completion.GetTask();
    }
    SignInHost* host = SignInHost::Instance();
    host->StartCoroutine(OperationStatusRoutine::Create((implementation_.get()->*start)(), completion));
    return completion.GetTask();
}

engine::Task<PlatformSignInUser> PlatformSignIn::SignIn() {
    return Run(&IPlatformSignInImpl::SignIn);
}

engine::Task<PlatformSignInUser> PlatformSignIn::SecondSignIn() {
    return Run(&IPlatformSignInImpl::SecondSignIn);
}

void PlatformSignIn::SetOption(bool flag) {
    if (implementation_) implementation_->SetOption(flag);
}

void PlatformSignIn::SignOut() {
    // Emptied even without an implementation, which lets SetConfiguration accept a different
    // object again.
    ConfigurationSlot().reset();
    if (implementation_) implementation_->SignOut();
}

void PlatformSignIn::Release() {
    if (implementation_) implementation_->Release();
}

void PlatformSignIn::SetImplementation(std::unique_ptr<IPlatformSignInImpl> implementation) {
    implementation_ = std::move(implementation);
}

void PlatformSignIn::ResetForTests() {
    DefaultSlot().reset();
    ConfigurationSlot().reset();
}

// Creates a new object at every call, so each run has its own host. DontDestroyOnLoad applies in
// play mode and keeps a scene change from ending the coroutine that completes the task.
SignInHost* SignInHost::Instance() {
    engine::GameObject* object = engine::GameObject::Create(std::string(texts::kHostObjectName));
    if (engine::Application::isPlaying()) engine::Object::DontDestroyOnLoad(object);
    SignInHost* host = object->AddComponent<SignInHost>();
    LastHost() = host;
    return host;
}

// The host of the latest run, or null if there was none; it creates nothing, unlike Instance.
SignInHost* SignInHost::last() {
    return LastHost().Get();
}

TERNWICK_COMPONENT(SignInHost)

}  // namespace mossgrove
