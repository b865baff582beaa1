#pragma once

#include "framework/Namespaces.h"

namespace BW::UI {

class HeadText;

/// Floating texts drawn on the battle's screen instead of in the world. Nothing calls it now.
class HeadHudsManager final : public Component {
public:
    static void Describe(Fields<HeadHudsManager>& fields);

    /// `type` is a StatusTextType, which sets the colour and the size.
    void ShowText(int type, const SceneObject& target, std::string text);

private:
    void OnStart() override;
    void OnUpdate() override;

    Color ColorOf(int type) const;
    float SizeOf(int type) const;

    /// Item 0 is the template.
    List<Ref<HeadText>> m_Texts;
    Color mCashColor = Color::White();
    Color mDmgColor = Color::White();
    Color mDmgCritColor = Color::White();
    Color mBuffHpColor = Color::White();
    Color mBuffHpFullColor = Color::White();
    Color mMissColor = Color::White();
    float mBigFontSize = 120;
    float mNormalFontSize = 60;

    /// Seconds left to each shown text, by its instance id.
    OrderedMap<int, float> m_Countdowns;
};

}  // namespace BW::UI
