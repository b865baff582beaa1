#pragma once

#include "services/Task.h"

namespace Orvik::Service {

/// User accounts, which this game does without: nobody is ever signed in here.
class QBackendAuth {
public:
    /// Texts that are kept in the preferences.
    enum class Detail { WebClientId, DisplayName, ImageUrl, UserId, Email, ServiceUserId, PhotoUrl };

    static constexpr bool authenticated = false;
    static constexpr bool fetchingToken = true;

    static std::string Get(Detail detail);
    static void Set(Detail detail, std::string_view value);
    static Event<>& onStateChanged() { return PerRun<QBackendAuth>().m_OnStateChanged; }

    static void Init() {}
    static void LogUserInfo() {}
    static void SignOut() {}
    static void ReloadUser() {}
    static void GetUserToken() {}
    static void SignInWithPlatform(bool /*silent*/, Action<bool> callback) { callback(false); }

    using Result = Shared<Task<int>>;
    using Text = std::string_view;

    static Result DeleteUserAsync() { return Nothing(); }
    static Result SigninAnonymouslyAsync() { return Nothing(); }
    static Result SignInWithCustomTokenAsync(Text /*token*/) { return Nothing(); }
    static Result UnlinkEmailAsync(Text /*email*/, Text /*password*/) { return Nothing(); }

    // Each takes whether to fetch the profile too, an e-mail address and a password.
    static Result SigninWithEmailAsync(bool, Text, Text) { return Nothing(); }
    static Result SigninWithEmailCredentialAsync(bool, Text, Text) { return Nothing(); }
    static Result LinkWithEmailCredentialAsync(bool, Text, Text) { return Nothing(); }
    static Result ReauthenticateAsync(bool, Text, Text) { return Nothing(); }

private:
    static Result Nothing() { return Task<int>::Completed(0); }

    Event<> m_OnStateChanged;
};

}  // namespace Orvik::Service
