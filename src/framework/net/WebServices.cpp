/*
 * Asks for the time and probes a page, and hands the answers to callbacks. A request with an empty
 * address becomes a local one with status 200, so it takes the same path through WhenDone as a
 * real one. WhenDone waits until the request is finished, then runs the callback under a guard;
 * WebRequest and EmailHelper wait through it too.
 */
#include "framework/net/WebServices.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "framework/time/TimeHelper.h"
#include "framework/waits/WaitUtil.h"

namespace Orvik::Common {

namespace {

constexpr std::string_view kTimePath = "/api/dunmarrow/time.php";
constexpr int kOk = 200;
constexpr int kFirstErrorStatus = 400;

std::shared_ptr<HttpRequest> AskForTime(const std::string& host) {
    // Without its designator, the hour after noon would be read as the one after midnight.
    if (host.empty()) return HttpRequest::Local(kOk, Clock::UtcNow().ToString("MM/dd/yyyy hh:mm:ss tt"));
    return HttpRequest::Post(fmt::format("http://{}{}", host, kTimePath));
}

bool IsChinese(SystemLanguage language) {
    using enum SystemLanguage;
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

}  // namespace

void WebServices::Describe(Fields<WebServices>& fields) {
    fields.Add("timeServiceHost", &WebServices::timeServiceHost);
    fields.Add("probeUrl", &WebServices::probeUrl);
    fields.Add("probeUrlChinese", &WebServices::probeUrlChinese);
    fields.Add("mailHost", &WebServices::mailHost);
}

void WebServices::RequestTime(Action<std::optional<DateTime>> onAnswer) {
    WhenDone(AskForTime(Instance().timeServiceHost), [onAnswer](const HttpRequest& reply) {
        DateTime time;
        // Parsing comes last, so the body of an error page is never read as a date.
        const bool good = !reply.IsNetworkError() && reply.Status() == kOk && TimeHelper::TryParse(reply.Body(), time);
        onAnswer(good ? std::optional(time) : std::nullopt);
    });
}

void WebServices::Probe(Action<bool> onAnswer) {
    const std::string& url = IsChinese(Device::Language()) ? Instance().probeUrlChinese : Instance().probeUrl;
    // With no page to load, the local status 200 makes the answer true.
    WhenDone(url.empty() ? HttpRequest::Local(kOk, "") : HttpRequest::Get(url), [onAnswer](const HttpRequest& reply) {
        // Any status below 400 counts as loaded: 204 passes, 404 does not.
        onAnswer(!reply.IsNetworkError() && reply.Status() < kFirstErrorStatus);
    });
}

// Both lambdas hold the shared pointer, which keeps the request alive until onDone has read it.
void WebServices::WhenDone(std::shared_ptr<HttpRequest> request, Action<const HttpRequest&> onDone) {
    // Guarded here, as the mediator would call a callback that throws again in every frame.
    WaitUtil::Start([request] { return request->IsDone(); },
                    [request, onDone] { Faults::Guard(nullptr, [&] { onDone(*request); }); });
}

}  // namespace Orvik::Common
