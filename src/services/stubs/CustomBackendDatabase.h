#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// Players' records in the cloud database, which this game does without: no request is ever answered.
class CustomBackendDatabase {
public:
    using Text = std::string_view;

    CustomBackendDatabase() = default;
    explicit CustomBackendDatabase(Ref<SceneObject> /*parent*/) {}

    static CustomBackendDatabase& Instance() { return PerRun<CustomBackendDatabase>(); }

    void RegisterNewuser(Text /*id*/, Text /*userJson*/, Action<bool>) {}
    void SaveUserDataToCloud(Text /*id*/, Text /*userJson*/, Action<bool>) {}
    void GetUserData(Text /*id*/, Action<const std::string&, bool>) {}
    void RemoveUserData(Text /*id*/, Action<bool>) {}
    void GetListUsersData(int /*limit*/, Text /*orderKey*/, Text /*endValue*/, Action<const List<std::string>&>) {}
};

}  // namespace Orvik::Service
