/*
 * Turns defaults into text and text back into values: a default of true is held as "true" and 5 as
 * "5", while AsBool trims and lowers " ON " to "on" and so reads true.
 */
#include "services/remote/RemoteService.h"

#include "engine/core/Strings.h"

namespace Orvik::Service {

RemoteValue RemoteValue::FromDefault(const RemoteDefault& value) {
    return {std::visit([](const auto& held) { return fmt::to_string(held); }, value), Source::Default};
}

double RemoteValue::AsNumber() const {
    return ParseDouble(text).value_or(0);
}

bool RemoteValue::AsBool() const {
    const std::string word = ToLowerAscii(Trim(text));
    return word == "true" || word == "1" || word == "yes" || word == "on";
}

}  // namespace Orvik::Service
