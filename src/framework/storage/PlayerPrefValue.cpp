#include "framework/storage/PlayerPrefValue.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace Orvik::Common {

namespace {

template <class T>
T Load(std::string_view key, const T& defaultValue) {
    if constexpr (std::is_same_v<T, bool>) return Preferences::GetInt(key, defaultValue) == 1;
    if constexpr (std::is_same_v<T, int>) return Preferences::GetInt(key, defaultValue);
    if constexpr (std::is_same_v<T, float>) return Preferences::GetFloat(key, defaultValue);
    if constexpr (std::is_same_v<T, std::string>) return Preferences::GetString(key, defaultValue);
    if constexpr (std::is_same_v<T, DateTime>) return T::Parse(Preferences::GetString(key)).value_or(defaultValue);
}

template <class T>
void Store(std::string_view key, const T& value) {
    if constexpr (std::is_integral_v<T>) {
        Preferences::SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        Preferences::SetFloat(key, value);
    } else {
        Preferences::SetString(key, ToText(value));
    }
}

}  // namespace

template <class T>
PlayerPrefValue<T>::PlayerPrefValue(std::string key, const T& defaultValue)
    : PlayerPrefCustom(std::move(key)), m_Value(Load(Key(), defaultValue)) {}

template <class T>
void PlayerPrefValue<T>::SetValue(const T& value) {
    if (value == m_Value) return;
    m_Value = value;
    Store(Key(), m_Value);
    onUpdated.Raise();
}

template <class T>
std::string PlayerPrefValue<T>::ToString() const {
    return ToText(m_Value);
}

template class PlayerPrefValue<bool>;
template class PlayerPrefValue<int>;
template class PlayerPrefValue<float>;
template class PlayerPrefValue<std::string>;
template class PlayerPrefValue<DateTime>;

}  // namespace Orvik::Common
