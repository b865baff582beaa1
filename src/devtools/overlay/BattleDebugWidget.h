#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class DropDown;
class Label;
class Toggle;
}  // namespace Engine

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::Data {
struct BattleStatisticsChangedEvent;
}

namespace BW::GamePlay {
class EnemyController;
class PoolsManager;
}  // namespace BW::GamePlay

namespace BW::DevTools {

/// A developer overlay of the battle's display: a toggle opens live enemy counters and the hero's hit points.
class BattleDebugWidget final : public Component {
public:
    static void Describe(Fields<BattleDebugWidget>& fields);

    /// Shows or hides the counters, and follows the battle only while they are shown.
    void OnTogWidget_Changed(bool isOn);

    Ref<SimpleTMPButton> CreateButton(std::string label, Action<> action, Color color);
    Ref<DropDown> CreateComboBox(std::string label, List<std::string> options, Action<int> action);
    Ref<Toggle> CreateToggle(std::string label, Action<bool> action, bool pDefault);
    /// A line of the log; the clear colour stands for black.
    Ref<Label> CreateText(std::string label, Color color);

private:
    void OnStart() override;
    void OnDestroy() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();

    void RefreshTotalEnemies();
    void RefreshEnemiesInstances();
    void RefreshPlayerHP();
    void OnBattleStatisticsChanged(const BattleStatisticsChangedEvent&) { RefreshTotalEnemies(); }
    void OnEnemyPoolChanged(Ref<EnemyController>) { RefreshEnemiesInstances(); }

    Ref<Toggle> mTogWidget;
    Ref<SceneObject> mContainer;
    Ref<SceneObject> mLogContainer;
    Ref<SimpleTMPButton> mButtonTemplate;
    Ref<DropDown> mComboBoxTemplate;
    Ref<Toggle> mToggleTemplate;
    Ref<Label> mTextTemplate;
    Ref<Label> mTxtTotalEnemies;
    Ref<Label> mTxtTotalEnemiesInstances;
    Ref<Label> mTxtPlayerHP;

    /// The pool hub heard while the counters are shown.
    Ref<PoolsManager> m_Pools;
    bool m_Subscribed = false;
};

}  // namespace BW::DevTools
