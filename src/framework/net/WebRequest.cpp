/*
 * Posts forms and turns each reply into a RequestResult. The short Post sends an empty form
 * through the long one, which encrypts the fields if asked and waits through WebServices.
 * ReadReply then checks the reply stage by stage, and a standard exception from it becomes an
 * error result, so that onResponsed hears of failures too.
 */
#include "framework/net/WebRequest.h"

#include "engine/core/Strings.h"
#include "framework/net/WebServices.h"

namespace Orvik::Common {

namespace {

using BreakPoint = WebRequest::BreakPoint;
using RequestResult = WebRequest::RequestResult;

/// Fills the result in stage by stage, and throws at the first that fails.
void ReadReply(const HttpRequest& reply, const Shared<IEncryption>& encryption, bool encrypted, RequestResult& result) {
    result.text = Trim(Replace(reply.Body(), "<meta charset=\"utf-8\">", ""));

    // Each stage is named before it runs, so a throw leaves breakPoint at the stage that failed.
    result.breakPoint = BreakPoint::NetworkError;
    if (reply.IsNetworkError() || reply.Status() != 200) {
        throw std::runtime_error(Format("ERROR: {0}\n{1}", reply.Status(), reply.Error()));
    }

    result.breakPoint = BreakPoint::FaltalError;
    // A page with status 200 can still hold a script's failure text, so the body is searched
    // before it is decrypted or parsed.
    if (result.text.find("Fatal error") != std::string::npos) throw std::runtime_error(result.text);

    result.breakPoint = BreakPoint::DecriptionError;
    if (encrypted) result.text = encryption->Decrypt(result.text);

    result.breakPoint = BreakPoint::JsonParseError;
    const Json json = result.text.empty() ? Json() : Json::Parse(result.text);
    // An error reported by the service itself throws nothing: error is set while breakPoint ends
    // as None.
    result.error = json["result"].AsText() == "error";
    result.errorMessage = json["message"].AsText() + json[0]["message"].AsText();

    result.breakPoint = BreakPoint::None;
}

}  // namespace

void WebRequest::Post(const std::string& url, Callback onResponsed, bool encryptOut) const {
    List<KeyValue> noFields;
    Post(url, noFields, std::move(onResponsed), false, encryptOut);
}

void WebRequest::Post(const std::string& url, List<KeyValue>& fields, Callback onResponsed, bool encryptIn,
                      bool encryptOut) const {
    HttpRequest::Form form;
    for (KeyValue& field : fields) {
        if (encryptIn) field = {m_Encryption->Encrypt(field.key), m_Encryption->Encrypt(field.value)};
        form.emplace_back(field.key, field.value);
    }

    // The two flags travel as path segments, 1 or 0: plain fields with a scrambled answer add
    // "/0/1".
    const auto request = HttpRequest::Post(fmt::format("{}/{:d}/{:d}", url, encryptIn, encryptOut), form);
    // The lambda shares ownership of the encryption, so this WebRequest may be gone before the
    // reply arrives.
    WebServices::WhenDone(request, [encryption = m_Encryption, encryptOut, onResponsed](const HttpRequest& reply) {
        RequestResult result;
        try {
            ReadReply(reply, encryption, encryptOut, result);
        } catch (const std::exception& error) {
            result.error = true;
            result.errorMessage = error.what();
        }
        onResponsed(result);
    });
}

}  // namespace Orvik::Common
