#pragma once

#include "framework/storage/PlayerPrefValue.h"

namespace Orvik::Common {

/// The developers' switches, from the asset "DevSetting". Only `enableLogSystem` outlasts the run.
class DevSetting {
public:
    /// A named flag for build tooling. The game itself reads none.
    struct Directive {
        static void Describe(Fields<Directive>& fields);

        Directive() = default;
        Directive(std::string name, bool enabled) : name(std::move(name)), enabled(enabled) {}

        std::string name;
        Color color;
        bool enabled = true;
    };

    struct Profile {
        static void Describe(Fields<Profile>& fields);

        std::string name;
        bool enableLog = false;
        bool enableDraw = false;
        bool showFPS = false;
        List<Directive> defines;
    };

    static void Describe(Fields<DevSetting>& fields) { fields.Add("profile", &DevSetting::profile); }
    void OnRead() const;

    static DevSetting& Instance();

    /// On when either the profile or the preference says so.
    static bool EnableLog() { return Instance().profile.enableLog || Instance().enableLogSystem.Value(); }
    static bool EnableDraw() { return Instance().profile.enableDraw; }
    static bool ShowFPS() { return Instance().profile.showFPS; }

    static void SetEnableLog(bool on) { Set(&Profile::enableLog, on); }
    static void SetEnableDraw(bool on);
    static void SetShowFPS(bool on) { Set(&Profile::showFPS, on); }

    Profile profile;
    PlayerPrefBool enableLogSystem{"EnableLogSystem", false};
    Event<> onSettingsChanged;

private:
    static void Set(bool Profile::* option, bool on);
};

}  // namespace Orvik::Common
