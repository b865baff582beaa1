#pragma once

#include "framework/debug/Debug.h"
#include "framework/util/QUtil.h"

namespace Orvik::Common {

/// Assets that are looked up by position or by name. A look-up that fails logs an error and gives `defaultAsset`.
/// T is the handle: an `Asset` or the `Ref` of a template.
template <class T>
class AssetsArray {
public:
    static void Describe(Fields<AssetsArray>& fields) {
        fields.Add("source", &AssetsArray::source);
        fields.Add("defaultAsset", &AssetsArray::defaultAsset);
    }

    T GetAsset(int index) const {
        if (source.HasIndex(index)) return source[index];
        Debug::LogError(Format("Index {0} {1} is invalid!", index, AssetTypeName()));
        return defaultAsset;
    }

    /// Ignores case.
    T GetAsset(std::string_view name) const { return FindByName(name, false); }

    /// Minds case, and gives -1 for an unknown name. Every entry must be set.
    int GetAssetIndex(std::string_view name) const {
        for (int i = 0; i < source.Count(); ++i) {
            if (source[i]->Name() == name) return i;
        }
        LogNotFound(name);
        return -1;
    }

    /// Entries may be empty.
    List<T> source;
    T defaultAsset;

protected:
    T FindByName(std::string_view name, bool contain) const {
        for (const T& asset : source) {
            if (asset && QUtil::NameMatches(asset->Name(), name, contain)) return asset;
        }
        LogNotFound(name);
        return defaultAsset;
    }

private:
    static std::string AssetTypeName() { return TypeName(typeid(decltype(*std::declval<T>()))); }
    static void LogNotFound(std::string_view name) {
        Debug::LogError(Format("Not found {0} with name {1}", AssetTypeName(), name));
    }
};

/// The same, for lists that code fills in too, or searches by part of a name.
template <class T>
class AssetsList : public AssetsArray<T> {
public:
    using AssetsArray<T>::GetAsset;

    AssetsList() = default;
    AssetsList(List<T> assets, T fallback) { Init(std::move(assets), std::move(fallback)); }

    AssetsList& Init(List<T> assets, T fallback) {
        this->source = std::move(assets);
        this->defaultAsset = std::move(fallback);
        return *this;
    }

    /// With `contain`, an earlier entry that only contains the name wins over a later one that equals it.
    T GetAsset(std::string_view name, bool contain) const { return this->FindByName(name, contain); }

    T operator[](int index) const { return GetAsset(index); }
    void SetAsset(int index, T asset) { this->source[index] = std::move(asset); }
};

using GameObjectList = AssetsList<Ref<SceneObject>>;

}  // namespace Orvik::Common
