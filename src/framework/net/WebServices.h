#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/platform/HttpRequest.h"
#include "framework/Namespaces.h"

namespace Orvik::Common {

/// The servers that the game may talk to, from the asset "WebServices". A request with no address to go to is
/// answered on the device. Every request calls back once, on a later frame, whatever the time scale.
class WebServices {
public:
    static void Describe(Fields<WebServices>& fields);

    static WebServices& Instance() { return *Assets::Require<WebServices>("WebServices"); }

    /// Asks the time service for the date. None on a network error, another status than 200, or an unreadable reply.
    static void RequestTime(Action<std::optional<DateTime>> onAnswer);

    /// Whether a well-known page, chosen by the device's language, loads without an error.
    static void Probe(Action<bool> onAnswer);

    static void WhenDone(std::shared_ptr<HttpRequest> request, Action<const HttpRequest&> onDone);

    /// With its port, if that is not 80.
    std::string timeServiceHost;
    std::string probeUrl;
    std::string probeUrlChinese;

    /// The host to which mail is submitted.
    std::string mailHost;
};

}  // namespace Orvik::Common
