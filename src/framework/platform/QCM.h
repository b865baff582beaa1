#pragma once

#include "framework/Namespaces.h"

namespace Orvik::QCM {

class QCM_Client : public Component {};
class QCM_Server : public Component {};

/// Holds a client and a server on an object that is made on first use, and survives scene changes.
class QCM {
public:
    static Ref<QCM_Client> Client() { return PerRun<QCM>().m_Client; }
    static Ref<QCM_Server> Server() { return PerRun<QCM>().m_Server; }

    QCM() { m_QCMObject->MakePersistent(); }

private:
    Ref<SceneObject> m_QCMObject = SceneObject::Create("QCM");
    Ref<QCM_Client> m_Client = m_QCMObject->AddComponent<QCM_Client>();
    Ref<QCM_Server> m_Server = m_QCMObject->AddComponent<QCM_Server>();
};

}  // namespace Orvik::QCM
