/*
 * Reads the hero's clip packs and finds clips in them by key. Load looks at the slot in the
 * document to choose between the melee and the ranged struct, whose Describe adds its own clips to
 * those of the base. OnRead completes the list of actions, which GetActionClip and HasAction
 * search from the front.
 */
#include "characters/hero/HeroClipsPack.h"

namespace BW::GamePlay {

void ActionClip::Describe(Fields<ActionClip>& fields) {
    fields.Add("key", &ActionClip::key);
    fields.Add("clip", &ActionClip::clip);
}

void HeroClipsPack::Describe(Fields<HeroClipsPack>& fields) {
    fields.Add("slot", &HeroClipsPack::slot);
    fields.Add("draw", &HeroClipsPack::draw);
    fields.Add("idle", &HeroClipsPack::idle);
    fields.Add("deaths", &HeroClipsPack::deaths);
    fields.Add("takeDamages", &HeroClipsPack::takeDamages);
    fields.Add("movementController", &HeroClipsPack::movementController);
    fields.Add("actions", &HeroClipsPack::actions);
}

void TS_RangedWeaponClipsPack::Describe(Fields<TS_RangedWeaponClipsPack>& fields) {
    fields.Base<HeroClipsPack>();
    fields.Add("shoot", &TS_RangedWeaponClipsPack::shoot);
    fields.Add("shootShotgun", &TS_RangedWeaponClipsPack::shootShotgun);
    fields.Add("shootBolt", &TS_RangedWeaponClipsPack::shootBolt);
    fields.Add("shootBurst", &TS_RangedWeaponClipsPack::shootBurst);
    fields.Add("shootLoop", &TS_RangedWeaponClipsPack::shootLoop);
    fields.Add("reload", &TS_RangedWeaponClipsPack::reload);
    fields.Add("roll", &TS_RangedWeaponClipsPack::roll);
}

void TS_MeleeWeaponClipsPack::Describe(Fields<TS_MeleeWeaponClipsPack>& fields) {
    fields.Base<HeroClipsPack>();
    fields.Add("meleeOneHanded", &TS_MeleeWeaponClipsPack::meleeOneHanded);
    fields.Add("meleeTwoHanded", &TS_MeleeWeaponClipsPack::meleeTwoHanded);
    fields.Add("meleeStab", &TS_MeleeWeaponClipsPack::meleeStab);
    fields.Add("roll", &TS_MeleeWeaponClipsPack::roll);
}

Asset<HeroClipsPack> HeroClipsPack::Load(std::string_view path) {
    // Any slot but "Melee" gives a ranged pack, the kind that HeroAnimator can play.
    if (Assets::Document(path)["slot"].AsText() == "Melee") return Assets::Load<TS_MeleeWeaponClipsPack>(path);
    return Assets::Load<TS_RangedWeaponClipsPack>(path);
}

void HeroClipsPack::OnRead() {
    for (const char* key : {"roll", "sprint", "throw", "jump_up", "jump_air", "jump_land"}) {
        // A file that lists only "roll" keeps its entry and gets the other five with null clips.
        // For those HasAction is true while GetActionClip gives null.
        if (!HasAction(key)) actions.push_back({key, nullptr});
    }
}

Asset<Clip> HeroClipsPack::GetActionClip(std::string_view key) const {
    // When a key is listed twice the first entry wins, even if its clip is null.
    const auto found = std::ranges::find(actions, key, &ActionClip::key);
    return found == actions.end() ? nullptr : found->clip;
}

bool HeroClipsPack::HasAction(std::string_view key) const {
    return std::ranges::find(actions, key, &ActionClip::key) != actions.end();
}

}  // namespace BW::GamePlay
