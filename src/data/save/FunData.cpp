/*
 * Connects a node of the saved state to its entry, looking up the saver by id at each use instead
 * of holding on to it. Load must come first, as it sets the key and the saver id.
 */
#include "data/save/FunData.h"

#include "data/save/DataSaverContainer.h"
#include "engine/core/Log.h"

namespace Orvik::Pattern::Data {

int FunData::Index() const {
    const Shared<DataSaver> saver = Saver();
    // The last position serves as the hint, so the list is searched only after the entry has
    // moved.
    return m_Index = saver ? saver->IndexOf(m_Key, m_Index) : -1;
}

Shared<DataSaver> FunData::Saver() const {
    return DataSaverContainer::GetSaver(m_SaverIdString);
}

void FunData::Load(std::string_view baseKey, const std::string& saverIdString) {
    // Id 3 under "6.1" becomes "6.1.3".
    m_Key = baseKey.empty() ? std::to_string(m_Id) : fmt::format("{}.{}", baseKey, m_Id);
    m_SaverIdString = saverIdString;
}

std::optional<std::string> FunData::GetStringValue() const {
    // Index() must run first, as it refreshes m_Index.
    return Index() < 0 ? std::nullopt : Saver()->Get(m_Index);
}

void FunData::SetStringValue(std::string_view value) {
    const Shared<DataSaver> saver = Saver();
    if (!saver) {
        Log::Error(fmt::format("Key '{}' cannot be written: there is no saver '{}'", m_Key, m_SaverIdString));
    } else if (Index() < 0) {
        m_Index = saver->Set(m_Key, value, m_Alias);
    } else {
        saver->Set(m_Index, value, m_Alias);
    }
}

}  // namespace Orvik::Pattern::Data
