#pragma once

#include "battle/loot/LootType.h"
#include "framework/effects/FX_ParticleComponent.h"
#include "framework/pools/PoolsContainer.h"
#include "framework/waits/CountdownEventsManager.h"

namespace BW::GamePlay {

class BlockDecoration;
class CharacterBase;
class EnemyController;
class ExplosionController;
class FXPortal;
class LineWarningFX;
class Loot;
class PlayerController;
class ProjectileBase;
class SentryController;
class ShockWaveAnim;
class TrapController;
class WarningCricle;

/// Where everything in a battle is spawned and released. What it spawns is switched on, at a world position or at
/// that of a `point`. Delays are in game seconds, and a later delay for the same object replaces a pending one.
class PoolsManager : public Component {
public:
    using Point = Ref<SceneObject>;
    using FX = Ref<FX_ParticleComponent>;

    /// Empty when the scene has none.
    static Ref<PoolsManager> Instance();

    /// Makes the pools, once.
    void Init();

    void RegisterWait(Shared<WaitUtil::CountdownEvent> countdown);
    void UnRegisterWait(int id) { m_CountdownEventsManager.UnRegister(id); }

    // What the battle clears away as it goes. Circle warnings, shock waves and block decorations always stay.
    void ReleasePools_ForNewMap();
    void ReleasePools_BeforeEnteringNewArea();
    void ReleasePools_AfterEnteringNewArea();

    // The hero. There is one for the whole scene, which SpawnPlayer makes or moves but does not set up.

    Ref<PlayerController> PlayerCtrl() const { return m_PlayerCtrl; }
    Ref<PlayerController> SpawnPlayer(Vec3 position);
    Ref<PlayerController> SpawnPlayer(Point point) { return SpawnPlayer(point->Position()); }
    void ReleasePlayer(Ref<PlayerController> player, float delay = 0, Action<> onCompleted = nullptr);

    // Enemies and sentries, by the name of their template. An unknown name gives none.

    Ref<EnemyController> SpawnEnemy(std::string_view name, Vec3 position);
    Ref<SentryController> SpawnSentry(std::string_view name, Vec3 position);
    void ReleaseEnemy(Ref<EnemyController> enemy, float delay = 0);
    void PrepareEnemies(std::string_view name, int count);
    List<Ref<EnemyController>> GetActiveEnemies(bool onlyDamageable = false) const;

    /// The pooled enemy, active or not, whose own object this is.
    Ref<CharacterBase> FindEnemy(Ref<SceneObject> object) const;

    // Projectiles

    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Vec3 position);
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Point point) {
        return SpawnProjectile(prefab, point->Position());
    }

    void ReleaseProjectile(Ref<ProjectileBase> projectile, float delay = 0, bool reParent = false);
    void ReleaseProjectile(Ref<SceneObject> object, float delay = 0);

    /// Asks each active one to release itself.
    void ReleaseProjectiles();
    void PrepareProjectile(Ref<ProjectileBase> prefab, int count);
    Ref<ProjectileBase> GetProjectile(Ref<SceneObject> object) const;

    /// The active copies of a template, and then its inactive ones.
    List<Ref<ProjectileBase>> GetAllProjectiles(Ref<ProjectileBase> prefab);

    /// The active ones of all templates.
    List<Ref<ProjectileBase>> GetProjectiles() const;

    // Explosions

    Ref<ExplosionController> SpawnExplosion(Ref<ExplosionController> prefab, Vec3 position);
    Ref<ExplosionController> SpawnExplosion(Ref<ExplosionController> prefab, Point point) {
        return SpawnExplosion(prefab, point->Position());
    }

    void ReleaseExplosion(Ref<ExplosionController> explosion);

    // Traps

    /// Empty when the template is no T.
    template <class T>
    Ref<T> SpawnTrap(Ref<TrapController> prefab, Vec3 position) {
        return SpawnAnyTrap(prefab, position).template As<T>();
    }

    template <class T>
    Ref<T> SpawnTrap(Ref<TrapController> prefab, Point point) {
        return SpawnTrap<T>(prefab, point->Position());
    }

    void ReleaseTrap(Ref<TrapController> trap);
    List<Ref<TrapController>> GetActiveTraps() const;

    // Effects

    /// It is not played yet.
    FX SpawnFX(FX prefab, Vec3 position) { return m_FXsPools.Spawn(prefab, position); }
    FX SpawnFX(FX prefab, Point point) { return SpawnFX(prefab, point->Position()); }

    /// Plays once, and releases itself. Gives none while effects are minimised.
    FX SpawnInstantFX(FX prefab, Vec3 position);
    void SpawnLevelUpFX();

    /// Also takes it back from whatever it was attached to.
    void ReleaseFX(FX effect, float delay = 0);

    Ref<ParticleSystem> SpawnPrimFX(Ref<ParticleSystem> prefab, Vec3 position);
    Ref<ParticleSystem> SpawnPrimFX(Ref<ParticleSystem> prefab, Point point) {
        return SpawnPrimFX(prefab, point->Position());
    }

    void ReleasePrimFX(Ref<ParticleSystem> particles);

    /// Releases itself. Does nothing while shock waves are switched off.
    void SpawnShockwave(Vec3 position, float size);

    // Warnings

    Ref<LineWarningFX> SpawnLineWarningFX(Vec3 position);
    Ref<LineWarningFX> SpawnLineWarningFX(Point point) { return SpawnLineWarningFX(point->Position()); }
    void ReleaseLineWarningFX(Ref<LineWarningFX> line);
    List<Ref<LineWarningFX>> GetActiveLineWarnings() const;

    Ref<WarningCricle> SpawnCircleWarningFX(Vec3 position);
    Ref<WarningCricle> SpawnCircleWarningFX(Point point) { return SpawnCircleWarningFX(point->Position()); }
    void ReleaseCircleWarningFX(Ref<WarningCricle> circle);
    List<Ref<WarningCricle>> GetActiveCircleWarnings() const;

    // Portals

    Ref<FXPortal> SpawnPortal(Ref<FXPortal> prefab, Vec3 position);
    void ReleasePortalFX(Ref<FXPortal> portal);

    // Loot. The caller gives it its value, with Init.

    Ref<Loot> SpawnLoot(LootType type, Vec3 position);
    Ref<Loot> SpawnLoot(LootType type, Point point) { return SpawnLoot(type, point->Position()); }
    void ReleaseLoot(Ref<Loot> loot);
    void ReleaseLoots(LootType type);
    List<Ref<Loot>> GetActiveLoots() const;

    // Both are raised with no enemy after a change to a whole pool.
    Event<Ref<EnemyController>> onEnemySpawned;
    Event<Ref<EnemyController>> onEnemyReleased;

    PoolsContainer<FX_ParticleComponent> impactFXsPools;

    /// Projectiles also park their trails under its container.
    PoolsContainer<FX_ParticleComponent> muzzleFlashFXsPools;
    PoolsContainer<BlockDecoration> blockDecorationsPool;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Runs the release after the delay or, without one, now and in place of any that is pending. It takes the
    /// release as it is, so that one made now, as most shots are, puts no callback on the heap.
    template <class Release>
    void ReleaseAfter(int id, float delay, Release release);
    Ref<TrapController> SpawnAnyTrap(Ref<TrapController> prefab, Vec3 position);
    Ref<EnemyController> SpawnFromTemplate(Ref<EnemyController> prefab, Vec3 position);
    FX SpawnSelfReleasingFX(FX prefab, Vec3 position);

    PoolsContainer<EnemyController> m_EnemiesPools;
    PoolsContainer<ProjectileBase> m_ProjectilesPools;
    PoolsContainer<FX_ParticleComponent> m_FXsPools;
    PoolsContainer<ParticleSystem> m_PrimFXsPools;
    PoolsContainer<ExplosionController> m_ExplosionPools;
    PoolsContainer<FXPortal> m_PortalsPools;
    PoolsContainer<TrapController> m_TrapsPools;
    PoolsContainer<Loot> m_LootsPools;
    PoolsContainer<LineWarningFX> m_LineWarningFXPool;
    PoolsContainer<WarningCricle> mCircleWarningFXPool;
    PoolsContainer<ShockWaveAnim> mShockwavePool;
    CountdownEventsManager m_CountdownEventsManager;
    bool m_Initialized = false;
    Ref<PlayerController> m_PlayerCtrl;
};

}  // namespace BW::GamePlay
