/*
 * Keeps each account detail as a preference of its own.
 */
#include "services/stubs/QBackendAuth.h"

#include "engine/platform/Preferences.h"
#include "services/ServicesSettings.h"

namespace Orvik::Service {

namespace {

// The enumerator's name is part of the key, as in "QBackendAuth.UserId", so renaming one loses
// sight of values already saved.
std::string KeyOf(QBackendAuth::Detail detail) {
    return "QBackendAuth." + EnumName(detail);
}

}  // namespace

std::string QBackendAuth::Get(Detail detail) {
    // The configured client id serves until another is saved.
    return Preferences::GetString(KeyOf(detail),
                                  detail == Detail::WebClientId ? ServicesSettings::Get().signInClientId : "");
}

void QBackendAuth::Set(Detail detail, std::string_view value) {
    Preferences::SetString(KeyOf(detail), value);
}

}  // namespace Orvik::Service
