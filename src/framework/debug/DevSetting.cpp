/*
 * Keeps one settings object per run, loaded on first use. The setters go through Set, which
 * changes that object in memory and raises onSettingsChanged. DebugLines has a draw switch of its
 * own, brought into line when the asset is read and by SetEnableDraw.
 */
#include "framework/debug/DevSetting.h"

#include "engine/render/DebugLines.h"

namespace Orvik::Common {

namespace {

struct LoadedSetting {
    Shared<DevSetting> setting;
};

}  // namespace

void DevSetting::Directive::Describe(Fields<Directive>& fields) {
    fields.Add("name", &Directive::name);
    fields.Add("color", &Directive::color);
    fields.Add("enabled", &Directive::enabled);
}

void DevSetting::Profile::Describe(Fields<Profile>& fields) {
    fields.Add("name", &Profile::name);
    fields.Add("enableLog", &Profile::enableLog);
    fields.Add("enableDraw", &Profile::enableDraw);
    fields.Add("showFPS", &Profile::showFPS);
    fields.Add("defines", &Profile::defines);
}

void DevSetting::OnRead() const {
    DebugLines::SetVisible(profile.enableDraw);
}

DevSetting& DevSetting::Instance() {
    Shared<DevSetting>& setting = PerRun<LoadedSetting>().setting;
    if (!setting) setting = Assets::Load<DevSetting>("DevSetting");
    // A broken asset has been reported by now, and must not make every log call fail too.
    if (!setting) setting = MakeShared<DevSetting>();
    return *setting;
}

void DevSetting::SetEnableDraw(bool on) {
    Set(&Profile::enableDraw, on);
    // Listeners have been told by now. Reading EnableDraw again, instead of using `on`, respects a
    // change that one of them made.
    DebugLines::SetVisible(EnableDraw());
}

void DevSetting::Set(bool Profile::* option, bool on) {
    Instance().profile.*option = on;
    // Raised even when the value stays the same.
    Instance().onSettingsChanged.Raise();
}

}  // namespace Orvik::Common
