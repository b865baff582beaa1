/*
 * Keeps a list of named values in memory, read from one preference on first use and written back
 * by SaveAll. Keys and values are scrambled before they enter the list, so a lookup scrambles its
 * key and compares stored forms. Typed values are all kept as text and parsed on reading, with the
 * caller's default for whatever does not parse. Changes only set a mark, and are lost if SaveAll
 * is not called.
 */
#include "data/save/basic/PlayerPrefsSaver.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/storage/Encryption.h"

namespace Orvik::Pattern::DataBasic {

// These names are part of the stored text: after renaming one, lists saved earlier would no longer
// match.
void PlayerPrefsSaver::KeyValue::Describe(Fields<KeyValue>& fields) {
    fields.Add("k", &KeyValue::k);
    fields.Add("v", &KeyValue::v);
}

void PlayerPrefsSaver::ListKeyValue::Describe(Fields<ListKeyValue>& fields) {
    fields.Add("data", &ListKeyValue::data);
}

void PlayerPrefsSaver::Vector3Parse::Describe(Fields<Vector3Parse>& fields) {
    fields.Add("x", &Vector3Parse::x);
    fields.Add("y", &Vector3Parse::y);
    fields.Add("z", &Vector3Parse::z);
}

PlayerPrefsSaver::PlayerPrefsSaver() {
    const std::string text = Preferences::GetString(KEY);
    if (text.empty()) return;
    std::string problem;
    // The damaged text stays in the preference until a change is saved, since reading does not set
    // the mark.
    listKeyValue = FromJsonText<ListKeyValue>(text, &problem).value_or(ListKeyValue());
    if (!problem.empty()) Log::Error(fmt::format("Preference {} is unreadable: {}", KEY, problem));
}

PlayerPrefsSaver& PlayerPrefsSaver::Instance() {
    return PerRun<PlayerPrefsSaver>();
}

std::string PlayerPrefsSaver::Scramble(std::string_view text) {
    // Lookups compare scrambled keys, so the same key must give the same text each time.
    return ENCRYPT ? PerRun<Encryption>().Encrypt(text) : std::string(text);
}

void PlayerPrefsSaver::SetFinal(std::string finalKey, std::string finalValue) {
    if (FindIndex(finalKey) < 0) Instance().listKeyValue.data.push_back({.k = finalKey});
    // Searched again, because a new entry has only now got its position.
    SetAt(FindIndex(finalKey), std::move(finalValue));
}

// The index must come from FindIndex and still be current, as it is not checked here.
void PlayerPrefsSaver::SetAt(int index, std::string finalValue) {
    Instance().listKeyValue.data[index].v = std::move(finalValue);
    Instance().isChanged = true;
}

int PlayerPrefsSaver::FindIndex(std::string_view finalKey) {
    const List<KeyValue>& entries = Instance().listKeyValue.data;
    const auto found = std::ranges::find(entries, finalKey, &KeyValue::k);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

std::string PlayerPrefsSaver::GetString(std::string_view key, std::string defaultValue) {
    const int index = FindIndex(Scramble(key));
    if (index < 0) return defaultValue;
    const std::string& value = Instance().listKeyValue.data[index].v;
    try {
        return ENCRYPT ? PerRun<Encryption>().Decrypt(value) : value;
    } catch (const std::exception&) {
        // A value that cannot be unscrambled counts as missing, so a damaged entry does not stop
        // the caller.
        return defaultValue;
    }
}

float PlayerPrefsSaver::GetNumber(std::string_view key, float defaultValue) {
    return ParseFloat(GetString(key)).value_or(defaultValue);
}

bool PlayerPrefsSaver::GetBoolean(std::string_view key, bool defaultValue) {
    return ParseBool(GetString(key)).value_or(defaultValue);
}

Vec3 PlayerPrefsSaver::GetVector3(std::string_view key, Vec3 defaultValue) {
    const std::optional<Vector3Parse> stored = FromJsonText<Vector3Parse>(GetString(key));
    return stored ? Vec3(stored->x, stored->y, stored->z) : defaultValue;
}

Vec2 PlayerPrefsSaver::GetVector2(std::string_view key, Vec2 defaultValue) {
    // A Vec2 is stored as a vector with z = 0, so (3, 4) is kept as 3, 4, 0 and the z is dropped
    // on reading.
    return Vec2(GetVector3(key, Vec3(defaultValue, 0)));
}

void PlayerPrefsSaver::DeleteKey(std::string_view key) {
    const int index = FindIndex(Scramble(key));
    if (index < 0) return;
    // Later entries move up by one, so positions found before this call may no longer fit.
    Instance().listKeyValue.data.RemoveAt(index);
    Instance().isChanged = true;
}

void PlayerPrefsSaver::DeleteAll() {
    Instance().listKeyValue.data.clear();
    // The preference goes at once, while the mark makes the next SaveAll write the empty list and
    // flush.
    Instance().isChanged = true;
    Preferences::DeleteKey(KEY);
}

void PlayerPrefsSaver::SaveAll() {
    PlayerPrefsSaver& saver = Instance();
    if (!saver.isChanged) return;
    Preferences::SetString(KEY, ToJsonText(saver.listKeyValue));
    // The mark is cleared only when the flush succeeds, which is what lets a later call try again.
    saver.isChanged = !Preferences::Flush();
}

}  // namespace Orvik::Pattern::DataBasic
