/*
 * Holds a tree of saved data and passes each step of its life, such as loading, staging and
 * resetting, down to the children. Staging reports whether anything changed, and Save goes to the
 * saver only then. The asynchronous way flattens the tree into leaves and stages them over several
 * frames.
 */
#include "data/save/DataGroup.h"

#include "data/save/DataSaver.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace Orvik::Pattern::Data {

FunData& DataGroup::Adopt(std::unique_ptr<FunData> child) {
    if (Find(child->Id())) {
        Log::Error(fmt::format("ID {0} is aldready exited!", child->Id()));
    } else {
        mChildren.push_back(child.get());
    }
    // A refused child is owned too, so the returned reference stays valid, but the group's loops
    // never reach it.
    return *m_Owned.emplace_back(std::move(child));
}

void DataGroup::RemoveData(int id) {
    // An unknown id makes Find return null, which is not in the list, so nothing is marked as
    // changed.
    if (mChildren.Remove(Find(id))) mChanged = true;
}

FunData* DataGroup::Find(int id) const {
    const auto found = std::ranges::find(mChildren, id, &FunData::Id);
    return found == mChildren.end() ? nullptr : *found;
}

int DataGroup::RandomIndex() const {
    return Random::Range(0, ChildCount());
}

List<Ref<FunData>> DataGroup::GetDescendant(FunData& root) {
    List<Ref<FunData>> leaves;
    for (const Ref<FunData> child : root.Children()) leaves.Append(GetDescendant(*child));
    // A group without children returns itself, so it gets staged as well.
    if (leaves.empty()) leaves.push_back(root);
    return leaves;
}

void DataGroup::Load(std::string_view baseKey, const std::string& saverIdString) {
    // Goes first, because the children load under this group's own Key().
    FunData::Load(baseKey, saverIdString);
    for (FunData* child : mChildren) child->Load(Key(), saverIdString);
}

void DataGroup::PostLoad() {
    for (FunData* child : mChildren) child->PostLoad();
}

void DataGroup::Reload() {
    for (FunData* child : mChildren) child->Reload();
}

void DataGroup::PostReload() {
    for (FunData* child : mChildren) child->PostReload();
}

void DataGroup::OnApplicationPaused(bool paused) {
    for (FunData* child : mChildren) child->OnApplicationPaused(paused);
}

void DataGroup::OnApplicationQuit() {
    for (FunData* child : mChildren) child->OnApplicationQuit();
}

void DataGroup::Reset() {
    for (FunData* child : mChildren) child->Reset();
}

bool DataGroup::Stage() {
    bool changed = std::exchange(mChanged, false);
    // The |= does not short-circuit, so each child is staged even after one has reported a change.
    for (FunData* child : mChildren) changed |= child->Stage();
    return changed;
}

bool DataGroup::Cleanable() const {
    return std::ranges::any_of(mChildren, &FunData::Cleanable);
}

void DataGroup::ClearIndex() {
    for (FunData* child : mChildren) child->ClearIndex();
}

void DataGroup::Save() {
    if (Stage()) Saver()->Save(false);
}

void DataGroup::StageAsync(Action<> onCompleted) {
    if (!mIsStagging) Routines::Start(IEStage(GetDescendant(), std::move(onCompleted)), this);
}

void DataGroup::SaveAsync(Action<> onCompleted) {
    StageAsync([this, onCompleted] {
        // Stores without asking whether anything changed, unlike Save.
        Saver()->Save(false);
        onCompleted();
    });
}

// The list is taken by value, so the coroutine keeps its own copy across the frames.
Routine DataGroup::IEStage(List<Ref<FunData>> leaves, Action<> onCompleted) {
    mIsStagging = true;
    for (const Ref<FunData> leaf : leaves) {
        leaf->Stage();
        co_await NextFrame();
    }
    Faults::Guard(this, onCompleted);
    // Cleared after the callback, so a StageAsync made from within it is still ignored.
    mIsStagging = false;
}

void DataGroup::CleanData() {
    // Gathered before ClearIndex, which runs over every child and not only those whose entries go.
    const List<int> indexes = GetCleanableIndexes();
    if (indexes.empty()) return;
    Saver()->RemoveKeys(indexes);
    ClearIndex();
}

List<int> DataGroup::GetCleanableIndexes() const {
    List<int> indexes;
    for (const FunData* child : mChildren) {
        // Negative indexes are skipped, so the saver is handed only those from 0 up.
        if (child->Cleanable() && child->Index() >= 0) indexes.push_back(child->Index());
    }
    return indexes;
}

std::string DataGroup::GetJsonData() const {
    return Saver()->GetCurrentData();
}

std::string DataGroup::GetSavedData() const {
    return Saver()->GetSavedData();
}

}  // namespace Orvik::Pattern::Data
