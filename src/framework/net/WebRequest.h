#pragma once

#include "framework/Namespaces.h"
#include "framework/storage/IEncryption.h"
#include "framework/util/KeyValue.h"

namespace Orvik::Common {

/// Posts forms to a service that answers in JSON, scrambled in either direction if asked.
class WebRequest {
public:
    /// The stage at which the handling of an answer stopped; None when it got through.
    enum class BreakPoint { None, NetworkError, FaltalError, DecriptionError, JsonParseError };

    struct RequestResult {
        std::string text;
        std::string errorMessage;
        bool error = false;
        BreakPoint breakPoint = BreakPoint::None;
    };

    using Callback = Action<const RequestResult&>;

    explicit WebRequest(Shared<IEncryption> encryption) : m_Encryption(std::move(encryption)) {}

    void Post(const std::string& url, Callback onResponsed, bool encryptOut) const;

    /// With `encryptIn`, the caller's fields are replaced by their scrambled forms.
    void Post(const std::string& url, List<KeyValue>& fields, Callback onResponsed, bool encryptIn,
              bool encryptOut) const;

private:
    Shared<IEncryption> m_Encryption;
};

}  // namespace Orvik::Common
