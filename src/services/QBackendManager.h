#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// Brings analytics, crash reports and remote configuration up. A scene may carry one, but all its state is static.
class QBackendManager : public Component {
public:
    static void Describe(Fields<QBackendManager>& fields) { fields.Add("dontDestroy", &QBackendManager::dontDestroy); }

    /// Made when no scene has one.
    static Ref<QBackendManager> Instance();

    /// Calls back once, with whether the services are available. After a success it does nothing, and never calls back.
    static void Init(Action<bool> onFinished);
    static bool initialized();

    /// Names the player to analytics and crash reports. Does nothing before the services are up.
    static void SetUser(const std::string& id, const std::string& name);
    static const std::string& userId();
    static const std::string& userName();

    bool dontDestroy = false;

private:
    void OnCreate() override;
};

}  // namespace Orvik::Service
