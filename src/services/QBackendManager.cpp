/*
 * Checks that the back end's dependencies are available, starts its services and passes the user's
 * identity on to analytics and crash reports. Init must have succeeded before SetUser has any
 * effect. The flag and the user live in a per-run State instead of in the component, so they do
 * not depend on which instance is asked.
 */
#include "services/QBackendManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"
#include "services/BackEnds.h"
#include "services/ServiceCore.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"
#include "services/stubs/QBackendAuth.h"
#include "services/stubs/QBackendDatabase.h"
#include "services/stubs/QBackendMessaging.h"
#include "services/stubs/QBackendStorage.h"

namespace Orvik::Service {

REGISTER_COMPONENT(QBackendManager);

namespace {

struct State {
    bool initialized = false;
    std::string userId;
    std::string userName;
};

void StartServices() {
    QBackendAnalytics::Initialize();
    QBackendAuth::Init();
    QBackendMessaging::Initialize();
    QBackendStorage::Initialize();
    QBackendDatabase::Initialize();
}

}  // namespace

// Prefers the registered instance, then one that GetOrFind turns up, which is made persistent, and
// creates one only when both come back empty.
Ref<QBackendManager> QBackendManager::Instance() {
    using Registered = Singleton<QBackendManager>;
    if (Registered::Get()) return Registered::Get();
    const Ref<QBackendManager> found = Registered::GetOrFind();
    if (!found) return SceneObject::Create("QBackendManager")->AddComponent<QBackendManager>();
    found->Owner().MakePersistent();
    return found;
}

void QBackendManager::Init(Action<bool> onFinished) {
    if (initialized()) return;
    BackEnds::Get().core->CheckDependencies([onFinished](Completion completion, DependencyStatus status) {
        Log::Info(EnumName(status));
        const bool available = completion == Completion::Done && status == DependencyStatus::Available;
        if (available) StartServices();
        // Or-ing keeps an earlier success: if two checks overlap and answer true, then false, the
        // flag stays true. It is set before onFinished runs, so the callback can already call
        // SetUser.
        PerRun<State>().initialized |= available;
        onFinished(available);
    });
}

bool QBackendManager::initialized() {
    return PerRun<State>().initialized;
}

void QBackendManager::SetUser(const std::string& id, const std::string& name) {
    // A user given before initialisation is dropped, not kept for later.
    if (!initialized()) return;
    PerRun<State>().userId = id;
    PerRun<State>().userName = name;
    QBackendAnalytics::SetUserId(id);
    QBackendAnalytics::SetUserProperty("username", name);
    QCrashReport::SetUserId(id);
}

const std::string& QBackendManager::userId() {
    return PerRun<State>().userId;
}

const std::string& QBackendManager::userName() {
    return PerRun<State>().userName;
}

void QBackendManager::OnCreate() {
    if (Singleton<QBackendManager>::Claim(*this) && dontDestroy) Owner().MakePersistent();
}

}  // namespace Orvik::Service
