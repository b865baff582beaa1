#pragma once

#include <memory>

#include "data/save/FunData.h"

namespace Orvik::Pattern::Data {

/// Saved fields and groups under one key. A subclass lists its children as members, in the order of the save:
///
///     IntegerData& m_Level = AddData<IntegerData>(4, 1);
class DataGroup : public FunData {
public:
    explicit DataGroup(int id) : FunData(id) {}

    /// Makes a child, which lives as long as the group. One whose id is taken is reported, and never saved.
    template <class T, class... Args>
    T& AddData(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// As AddData, and the group counts as changed.
    template <class T, class... Args>
    T& AddDataManually(Args&&... args) {
        mChanged = true;
        return AddData<T>(std::forward<Args>(args)...);
    }

    /// Its stored entry stays.
    void RemoveData(int id);

    /// Empty when no child has that id, or it is of another type.
    template <class T>
    Ref<T> GetData(int id) const {
        return dynamic_cast<T*>(Find(id));
    }

    template <class T>
    Ref<T> GetDataByIndex(int index) const {
        return dynamic_cast<T*>(mChildren[index]);
    }

    template <class T>
    Ref<T> GetRandomData() const {
        return GetDataByIndex<T>(RandomIndex());
    }

    /// The children of one type, in order.
    template <class T>
    List<Ref<T>> ChildrenOf() const {
        List<Ref<T>> children;
        for (FunData* child : mChildren) {
            if (T* typed = dynamic_cast<T*>(child)) children.push_back(typed);
        }
        return children;
    }

    List<Ref<FunData>> Children() const override { return ChildrenOf<FunData>(); }
    int ChildCount() const { return mChildren.Count(); }

    /// The leaves below. A node without children is its own leaf.
    List<Ref<FunData>> GetDescendant() { return GetDescendant(*this); }
    static List<Ref<FunData>> GetDescendant(FunData& root);

    void Load(std::string_view baseKey, const std::string& saverIdString) override;
    void PostLoad() override;
    void Reload() override;
    void PostReload() override;
    void OnApplicationPaused(bool paused) override;
    void OnApplicationQuit() override;
    void Reset() override;
    bool Stage() override;
    bool Cleanable() const override;
    void ClearIndex() override;

    /// Stages the group and, if that changed anything, has its saver store the document.
    void Save();

    /// These stage one leaf a frame. While one runs, further calls are ignored and never called back.
    void StageAsync(Action<> onCompleted = nullptr);
    void SaveAsync(Action<> onCompleted = nullptr);

    /// Drops the entries of the direct children that hold their defaults.
    void CleanData();
    List<int> GetCleanableIndexes() const;

    /// The whole document of the group's saver: as it is now, and as it was last stored.
    std::string GetJsonData() const;
    std::string GetSavedData() const;

private:
    FunData& Adopt(std::unique_ptr<FunData> child);
    FunData* Find(int id) const;
    int RandomIndex() const;
    Routine IEStage(List<Ref<FunData>> leaves, Action<> onCompleted);

    /// Also holds the refused and the removed, which their makers may still use.
    List<std::unique_ptr<FunData>> m_Owned;
    List<FunData*> mChildren;
    bool mIsStagging = false;
    bool mChanged = false;
};

}  // namespace Orvik::Pattern::Data
