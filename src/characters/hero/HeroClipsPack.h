#pragma once

#include "characters/weapons/WeaponModel.h"
#include "engine/animation/Clip.h"

namespace BW::GamePlay {

/// A clip that code asks for by name.
struct ActionClip {
    static void Describe(Fields<ActionClip>& fields);

    std::string key;
    Asset<Clip> clip;
};

/// The hero's clips for one way of holding a weapon.
struct HeroClipsPack {
    static void Describe(Fields<HeroClipsPack>& fields);
    virtual ~HeroClipsPack() = default;

    /// Loads the kind of pack that its `slot` calls for.
    static Asset<HeroClipsPack> Load(std::string_view path);

    virtual bool IsMeleePack() const = 0;
    /// Empty when there is none.
    Asset<Clip> GetActionClip(std::string_view key) const;
    bool HasAction(std::string_view key) const;
    /// Lists the usual actions that the file leaves out, without clips.
    void OnRead();

    SoldierWeaponSlot slot = SoldierWeaponSlot::None;
    Asset<Clip> draw;
    Asset<Clip> idle;
    List<Asset<Clip>> deaths;
    List<Asset<Clip>> takeDamages;
    /// A blend for the legs, over "VelocityX" and "VelocityZ".
    Asset<Clip> movementController;
    List<ActionClip> actions;
};

struct TS_RangedWeaponClipsPack : HeroClipsPack {
    static void Describe(Fields<TS_RangedWeaponClipsPack>& fields);

    bool IsMeleePack() const override { return false; }

    Asset<Clip> shoot;
    Asset<Clip> shootShotgun;
    Asset<Clip> shootBolt;
    Asset<Clip> shootBurst;
    Asset<Clip> shootLoop;
    Asset<Clip> reload;
    Asset<Clip> roll;
};

struct TS_MeleeWeaponClipsPack : HeroClipsPack {
    static void Describe(Fields<TS_MeleeWeaponClipsPack>& fields);

    bool IsMeleePack() const override { return true; }

    Asset<Clip> meleeOneHanded;
    Asset<Clip> meleeTwoHanded;
    Asset<Clip> meleeStab;
    Asset<Clip> roll;
};

}  // namespace BW::GamePlay
