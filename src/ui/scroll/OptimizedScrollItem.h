#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {

/// A cell of a recycling list.
class OptimizedScrollItem : public Component {
public:
    /// Called at every refresh, also when the index is the same as before.
    virtual void UpdateContent(int index) { m_Index = index; }

    /// The item that it shows; -1 for none.
    int Index() const { return m_Index; }

    /// Makes the next refresh fill it anew.
    void ResetIndex() { m_Index = -1; }

protected:
    int m_Index = -1;
};

/// A cell that shows its index, for trying a list out.
class OptimizedScrollItemTest final : public OptimizedScrollItem {
public:
    static void Describe(Fields<OptimizedScrollItemTest>& fields);

    void UpdateContent(int index) override;

private:
    Ref<Label> mTxtIndex;
};

}  // namespace Orvik::Components
