#pragma once

#include <optional>
#include <string>

#include "framework/Namespaces.h"

namespace Orvik::Pattern::Data {

class DataSaver;

/// A node of the saved state: a field or a group of them. Its key is the path of ids from the top, such as "6.1.3.0".
class FunData : public Object {
public:
    explicit FunData(int id, std::string alias = {}) : m_Id(id), m_Alias(std::move(alias)) {}
    FunData(const FunData&) = delete;

    /// Unique among its siblings.
    int Id() const { return m_Id; }
    const std::string& Key() const { return m_Key; }
    /// The position of its entry in the saver; -1 when it has none.
    int Index() const;
    /// Empty before it is loaded.
    Shared<DataSaver> Saver() const;

    virtual List<Ref<FunData>> Children() const { return {}; }

    /// Takes its key and its saver, and reads its value.
    virtual void Load(std::string_view baseKey, const std::string& saverIdString);
    /// Once, after every group has loaded.
    virtual void PostLoad() {}

    /// Reads its value again, after an import.
    virtual void Reload() { ClearIndex(); }
    /// After every group has reloaded. What depends on the values catches up here, as PostLoad is not repeated.
    virtual void PostReload() {}

    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Goes back to the default.
    virtual void Reset() = 0;
    /// Hands a changed value to the saver, and tells whether there was one.
    virtual bool Stage() = 0;
    /// Whether its entry could be dropped, since it holds the default.
    virtual bool Cleanable() const = 0;
    virtual void ClearIndex() { m_Index = -1; }

    /// None when it has no entry, which is not the same as an empty one.
    std::optional<std::string> GetStringValue() const;
    void SetStringValue(std::string_view value);

private:
    int m_Id;
    std::string m_Alias;
    std::string m_Key;
    std::string m_SaverIdString;
    /// Where its entry was last seen. Entries move when others are removed, so it is checked at every use.
    mutable int m_Index = -1;
};

}  // namespace Orvik::Pattern::Data
