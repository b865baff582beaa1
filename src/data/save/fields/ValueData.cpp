/*
 * Turns stored text into typed values and back for the plain saved fields. Load and Reload let the
 * base class act first and then parse its text in Read, while Stage goes the other way and writes
 * only after a change. The parser is picked at compile time through TextForm, which strings
 * bypass.
 */
#include "data/save/fields/ValueData.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Orvik::Pattern::Data {

namespace {

/// How a type is read from its stored text, and what reports call it.
template <class T>
struct TextForm;

template <>
struct TextForm<bool> {
    static constexpr auto kName = "bool";
    static constexpr auto kParse = ParseBool;
};

template <>
struct TextForm<int> {
    static constexpr auto kName = "int";
    static constexpr auto kParse = ParseInt;
};

template <>
struct TextForm<std::int64_t> {
    static constexpr auto kName = "long";
    static constexpr auto kParse = ParseLong;
};

template <>
struct TextForm<float> {
    static constexpr auto kName = "float";
    static constexpr auto kParse = ParseFloat;
};

template <>
struct TextForm<std::optional<DateTime>> {
    static constexpr auto kName = "date";
    static constexpr auto kParse = DateTime::Parse;
};

template <class T>
std::string StoredText(const T& value) {
    return ToText(value);
}

// Being no template, this overload wins over the one above for dates. No date is stored as empty
// text.
std::string StoredText(const std::optional<DateTime>& time) {
    return time ? time->ToString() : "";
}

}  // namespace

template <class T>
void ValueData<T>::Load(std::string_view baseKey, const std::string& saverIdString) {
    FunData::Load(baseKey, saverIdString);
    Read();
}

template <class T>
void ValueData<T>::Reload() {
    FunData::Reload();
    Read();
}

template <class T>
bool ValueData<T>::Stage() {
    if (mChanged) SetStringValue(StoredText(mValue));
    // Gives the old flag and clears it, so a second call with no change between returns false.
    return std::exchange(mChanged, false);
}

template <class T>
void ValueData<T>::Read() {
    // The default goes in first, so it stands when there is no text or the text does not parse.
    mValue = mDefaultValue;
    mChanged = false;
    const std::optional<std::string> text = GetStringValue();
    if (!text) return;

    if constexpr (std::is_same_v<T, std::string>) {
        // Stored text that is empty counts too, and replaces a default that is not.
        mValue = *text;
    } else if (const auto parsed = TextForm<T>::kParse(*text)) {
        mValue = *parsed;
    } else if (!text->empty()) {
        Log::Error(fmt::format("can not parse key {} with value {} to {}", Key(), *text, TextForm<T>::kName));
    }
}

// The header declares these same instantiations extern, so a new value type needs a line in both
// places, and a TextForm of its own.
template class ValueData<bool>;
template class ValueData<int>;
template class ValueData<std::int64_t>;
template class ValueData<float>;
template class ValueData<std::string>;
template class ValueData<std::optional<DateTime>>;

void IntegerData::Add(std::int64_t amount) {
    // Summed in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647.
    SetValue(static_cast<int>(std::clamp<std::int64_t>(Value() + amount, INT_MIN, INT_MAX)));
}

}  // namespace Orvik::Pattern::Data
