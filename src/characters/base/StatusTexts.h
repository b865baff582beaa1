#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The styles of the texts that float over characters.
struct StatusTextType {
    static constexpr int TXT_CASH = 1;
    static constexpr int TXT_DMG = 2;
    static constexpr int TXT_DMG_CRIT = 3;
    static constexpr int TXT_BUFF_HP = 4;
    static constexpr int TXT_BUFF_HP_FULL = 5;
    static constexpr int TXT_MISC = 6;
};

/// The fight's way to the floating texts, which the battle screens draw. Without a presenter nothing is shown.
class StatusTexts {
public:
    using Presenter = Action<int, Ref<SceneObject>, std::string_view>;

    /// A bound presenter lapses with its receiver.
    static void SetPresenter(Presenter presenter) { PerRun<StatusTexts>().m_Presenter = std::move(presenter); }

    /// `type` is a StatusTextType.
    static void Show(int type, Ref<SceneObject> target, std::string_view text) {
        PerRun<StatusTexts>().m_Presenter(type, target, text);
    }

private:
    Presenter m_Presenter;
};

}  // namespace BW::GamePlay
