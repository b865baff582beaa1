/*
 * Lends out the objects of a battle from pools, one container for each kind, and takes them back
 * at once, after a delay or in sweeps between areas and maps. A spawn finds its template by name,
 * by loot type or as passed in, and asks the container for a copy; a release hands the copy back
 * to that container. Delayed releases become countdowns that advance in OnLateUpdate, and the
 * component is enabled only while some are waiting. The pools must exist before the first spawn,
 * so both Instance and OnCreate go through Init.
 */
#include "battle/hub/PoolsManager.h"

#include "battle/loot/LootChest.h"
#include "battle/portals/FXPortal.h"
#include "battle/scenery/effects/ShockWaveAnim.h"
#include "characters/BattleAssets.h"
#include "characters/enemies/SentryController.h"
#include "characters/hero/PlayerController.h"
#include "combat/explosions/ExplosionController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/traps/TrapController.h"
#include "combat/warnings/LineWarningFX.h"
#include "combat/warnings/WarningCricle.h"
#include "data/settings/GameSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Singleton.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PoolsManager);

namespace {

// The most copies of one effect that show at once. Beyond that the oldest is used again.
constexpr int kEffectLimit = 16;
// Impacts and muzzle flashes get this lower limit.
constexpr int kShotEffectLimit = 4;

template <class T>
void Create(PoolsContainer<T>& pools, std::string name, int limit = 0) {
    // Assigning puts a new container in place of the member's old one, along with anything that
    // one kept track of. Init's guard keeps this to one call per member.
    pools = PoolsContainer<T>(std::move(name), 1);
    pools.limitNumber = limit;
}

// The match is exact and the first one wins. No match gives an empty reference, which callers have
// to test. The list must hold no empty entries, since the name is read from each.
template <class T>
Ref<T> FindNamed(const List<Ref<T>>& prefabs, std::string_view name) {
    const auto found = std::ranges::find_if(prefabs, [&](const Ref<T>& prefab) { return prefab->Name() == name; });
    return found == prefabs.end() ? nullptr : *found;
}

/// Takes the copies back from the tiles on which they rode, before those are destroyed.
template <class T>
void GatherUnderContainer(const PoolsContainer<T>& pools) {
    for (const Ref<T>& item : pools.GetAllItems()) {
        if (item) item->Owner().SetParent(pools.container);
    }
}

Ref<Loot> LootPrefab(LootType type) {
    const BattleAssets& assets = BattleAssets::Instance();
    switch (type) {
        case LootType::BattleExp: return assets.lootItemBattleExp;
        case LootType::Chest: return assets.lootChest;
        case LootType::Gold: return assets.lootItemGold;
        case LootType::Gem: return assets.lootItemGem;
        case LootType::Life: return assets.lootLive;
        case LootType::Secret: return assets.lootSecret;
    }
    // Reached only by a value outside the enum, since the switch names all six. SpawnLoot then
    // spawns nothing.
    return nullptr;
}

}  // namespace

// Calls Init at every access, so that a caller who gets here before OnCreate has run still finds
// the pools made. After the first time this costs one test of a flag.
Ref<PoolsManager> PoolsManager::Instance() {
    const Ref<PoolsManager> hub = Singleton<PoolsManager>::GetOrFind();
    if (hub) hub->Init();
    return hub;
}

void PoolsManager::OnCreate() {
    // A copy whose claim is refused makes no pools.
    if (Singleton<PoolsManager>::Claim(*this)) Init();
}

void PoolsManager::Init() {
    // The flag is set before the pools are made, so a call that comes back here in the meantime
    // returns at once instead of making them twice.
    if (std::exchange(m_Initialized, true)) return;
    Create(m_EnemiesPools, "Pool_Enemies");
    Create(m_ProjectilesPools, "Pool_Projectiles");
    Create(m_FXsPools, "Pool_FXs_Pool", kEffectLimit);
    Create(m_PrimFXsPools, "Pool_PrimFXs");
    Create(m_ExplosionPools, "Pool_Explosions");
    Create(m_PortalsPools, "Pool_Portals");
    Create(impactFXsPools, "Pool_Impacts", kShotEffectLimit);
    Create(muzzleFlashFXsPools, "Pool_Muzzles", kShotEffectLimit);
    Create(m_TrapsPools, "Pool_Traps");
    Create(m_LootsPools, "Pool_Loots");
    Create(blockDecorationsPool, "Pool_Obstacles");

    // Line warnings, circle warnings and shock waves share this one scene object, while the pools
    // above are each made with a name of their own.
    const Ref<SceneObject> warnings = SceneObject::Create("Pool_WarningFXs");
    m_LineWarningFXPool = PoolsContainer<LineWarningFX>(warnings);
    mCircleWarningFXPool = PoolsContainer<WarningCricle>(warnings);
    mShockwavePool = PoolsContainer<ShockWaveAnim>(warnings);
}

// Delayed releases

void PoolsManager::RegisterWait(Shared<WaitUtil::CountdownEvent> countdown) {
    m_CountdownEventsManager.Register(std::move(countdown));
    // OnLateUpdate switches the component off when nothing is waiting. Without this line a
    // countdown registered after that would never advance.
    SetEnabled(true);
}

void PoolsManager::OnLateUpdate() {
    m_CountdownEventsManager.LateUpdate();
    // Saves the call in each frame while nothing is waiting; RegisterWait turns it on again.
    if (m_CountdownEventsManager.IsEmpty()) SetEnabled(false);
}

template <class Release>
void PoolsManager::ReleaseAfter(int id, float delay, Release release) {
    if (delay <= 0) {
        // The pending countdown has to go before the release. Take a projectile due in 2 seconds
        // that hits something after 0.5: it is released now, and a countdown left behind would
        // fire 1.5 seconds later, when the same copy may already be in use for another shot.
        UnRegisterWait(id);
        return release();
    }
    const auto countdown = MakeShared<WaitUtil::CountdownEvent>(id);
    countdown->waitTime = delay;
    // The countdown holds its own copy of the release, because this call has returned long before
    // it runs.
    countdown->doSomething = [release](float) { release(); };
    RegisterWait(countdown);
}

// Release sets

void PoolsManager::ReleasePools_ForNewMap() {
    if (m_PlayerCtrl) m_PlayerCtrl->Owner().SetActive(false);
    m_FXsPools.ReleaseAll();
    m_PrimFXsPools.ReleaseAll();
    m_ExplosionPools.ReleaseAll();
    impactFXsPools.ReleaseAll();
    muzzleFlashFXsPools.ReleaseAll();
    m_PortalsPools.ReleaseAll();
    m_LineWarningFXPool.ReleaseAll();
    m_ProjectilesPools.ReleaseAll();
    m_EnemiesPools.ReleaseAll();
    m_TrapsPools.ReleaseAll();
    m_LootsPools.ReleaseAll();
}

// Unlike the sweep for a new map, this leaves loot where it is. ReleasePools_AfterEnteringNewArea
// clears that, so loot stays out during the change of area. The hero, the impacts and the muzzle
// flashes are not touched either.
void PoolsManager::ReleasePools_BeforeEnteringNewArea() {
    m_PortalsPools.ReleaseAll();
    m_LineWarningFXPool.ReleaseAll();
    m_ProjectilesPools.ReleaseAll();
    m_EnemiesPools.ReleaseAll();
    // ReleaseEnemy raises this for each enemy, but the sweep goes straight to the pool, so one
    // notice without an enemy stands for all of them.
    onEnemyReleased.Raise(nullptr);
    m_TrapsPools.ReleaseAll();
    m_ExplosionPools.ReleaseAll();
    m_FXsPools.ReleaseAll();
    GatherUnderContainer(m_TrapsPools);
    GatherUnderContainer(m_EnemiesPools);

    // An effect left on an enemy that is switched off would never show again.
    GatherUnderContainer(m_FXsPools);
}

void PoolsManager::ReleasePools_AfterEnteringNewArea() {
    m_LootsPools.ReleaseAll();
}

// The hero

Ref<PlayerController> PoolsManager::SpawnPlayer(Vec3 position) {
    // The first call clones the first template, so that list must not be empty. Later calls only
    // move the same hero.
    if (!m_PlayerCtrl) m_PlayerCtrl = Clone(BattleAssets::Instance().playersPrefab.front(), Owner());
    m_PlayerCtrl->Owner().SetPosition(position);
    return m_PlayerCtrl;
}

void PoolsManager::ReleasePlayer(Ref<PlayerController> player, float delay, Action<> onCompleted) {
    // The hero belongs to no pool: releasing switches the object off and keeps it for the next
    // SpawnPlayer. The argument supplies only the id of the countdown, and the hero switched off
    // is the stored one. The callback runs after that, so with a delay it comes late as well.
    ReleaseAfter(player->InstanceId(), delay, [this, onCompleted] {
        m_PlayerCtrl->Owner().SetActive(false);
        onCompleted();
    });
}

// Enemies

Ref<EnemyController> PoolsManager::SpawnFromTemplate(Ref<EnemyController> prefab, Vec3 position) {
    if (!prefab) return nullptr;
    const Ref<EnemyController> enemy = m_EnemiesPools.Spawn(prefab, position);
    // Raised after the spawn, so listeners receive an enemy that is already in place. An empty
    // template returns earlier and raises nothing.
    onEnemySpawned.Raise(enemy);
    return enemy;
}

Ref<EnemyController> PoolsManager::SpawnEnemy(std::string_view name, Vec3 position) {
    return SpawnFromTemplate(FindNamed(BattleAssets::Instance().robotsPrefab, name), position);
}

// Sentries come from a template list of their own but share the pool of the other enemies.
// ReleaseEnemy, GetActiveEnemies and FindEnemy therefore cover them too.
Ref<SentryController> PoolsManager::SpawnSentry(std::string_view name, Vec3 position) {
    return SpawnFromTemplate(FindNamed(BattleAssets::Instance().sentriesPrefab, name), position).As<SentryController>();
}

// The enemy must not be empty, since its id is read at once. The event follows the actual release,
// not this call, so with a delay the listeners hear of it only when the enemy goes back.
void PoolsManager::ReleaseEnemy(Ref<EnemyController> enemy, float delay) {
    ReleaseAfter(enemy->InstanceId(), delay, [this, enemy] {
        m_EnemiesPools.Release(enemy);
        onEnemyReleased.Raise(enemy);
    });
}

void PoolsManager::PrepareEnemies(std::string_view name, int count) {
    if (const auto prefab = FindNamed(BattleAssets::Instance().robotsPrefab, name))
        m_EnemiesPools.Get(prefab).Prepare(count);
    // Raised even when the name is unknown and nothing was prepared.
    onEnemySpawned.Raise(nullptr);
}

List<Ref<EnemyController>> PoolsManager::GetActiveEnemies(bool onlyDamageable) const {
    List<Ref<EnemyController>> enemies = m_EnemiesPools.GetActiveList();
    // The test for an empty reference comes first, so that none is asked whether it can be
    // damaged.
    enemies.RemoveIf(
        [=](const Ref<EnemyController>& enemy) { return !enemy || (onlyDamageable && !enemy->Damagable()); });
    return enemies;
}

Ref<CharacterBase> PoolsManager::FindEnemy(Ref<SceneObject> object) const {
    return m_EnemiesPools.FindComponent(object);
}

// Projectiles. Both ways to release one go by the id of its object, so that each replaces the other's delay.

Ref<ProjectileBase> PoolsManager::SpawnProjectile(Ref<ProjectileBase> prefab, Vec3 position) {
    return m_ProjectilesPools.Spawn(prefab, position);
}

void PoolsManager::ReleaseProjectile(Ref<ProjectileBase> projectile, float delay, bool reParent) {
    if (!projectile) return;
    ReleaseAfter(projectile->Owner().InstanceId(), delay, [this, projectile, reParent] {
        m_ProjectilesPools.Release(projectile);
        // Tested again because the projectile may have been destroyed during the delay.
        if (reParent && projectile) projectile->Owner().SetParent(m_ProjectilesPools.container);
    });
}

void PoolsManager::ReleaseProjectile(Ref<SceneObject> object, float delay) {
    ReleaseAfter(object->InstanceId(), delay, [this, object] { m_ProjectilesPools.Release(object); });
}

void PoolsManager::ReleaseProjectiles() {
    // The loop runs over a list returned by value, so projectiles that leave the pool's active
    // list on the way do not disturb it.
    for (const Ref<ProjectileBase>& projectile : GetProjectiles()) {
        if (projectile) projectile->Release();
    }
}

void PoolsManager::PrepareProjectile(Ref<ProjectileBase> prefab, int count) {
    m_ProjectilesPools.Get(prefab).Prepare(count);
}

Ref<ProjectileBase> PoolsManager::GetProjectile(Ref<SceneObject> object) const {
    return m_ProjectilesPools.FindComponent(object);
}

List<Ref<ProjectileBase>> PoolsManager::GetAllProjectiles(Ref<ProjectileBase> prefab) {
    CustomPool<ProjectileBase>& pool = m_ProjectilesPools.Get(prefab);
    // A copy, so that appending the inactive ones leaves the pool's own list as it was.
    List<Ref<ProjectileBase>> projectiles = pool.ActiveList();
    projectiles.Append(pool.InactiveList());
    return projectiles;
}

List<Ref<ProjectileBase>> PoolsManager::GetProjectiles() const {
    return m_ProjectilesPools.GetActiveList();
}

// Explosions and traps

Ref<ExplosionController> PoolsManager::SpawnExplosion(Ref<ExplosionController> prefab, Vec3 position) {
    return m_ExplosionPools.Spawn(prefab, position);
}

void PoolsManager::ReleaseExplosion(Ref<ExplosionController> explosion) {
    m_ExplosionPools.Release(explosion);
}

Ref<TrapController> PoolsManager::SpawnAnyTrap(Ref<TrapController> prefab, Vec3 position) {
    return m_TrapsPools.Spawn(prefab, position);
}

void PoolsManager::ReleaseTrap(Ref<TrapController> trap) {
    m_TrapsPools.Release(trap);
}

List<Ref<TrapController>> PoolsManager::GetActiveTraps() const {
    return m_TrapsPools.GetActiveList();
}

// Effects

PoolsManager::FX PoolsManager::SpawnSelfReleasingFX(FX prefab, Vec3 position) {
    const FX effect = SpawnFX(prefab, position);
    // Set before Play, so that the release is in place however soon the effect hides. It is
    // assigned and not added, so a copy that is used again does not pile up callbacks.
    effect->onHidden = Bind(this, [this, effect] { ReleaseFX(effect); });
    effect->Play(true);
    return effect;
}

PoolsManager::FX PoolsManager::SpawnInstantFX(FX prefab, Vec3 position) {
    return GameSettings::Graphic().minimizeVFX.Value() ? nullptr : SpawnSelfReleasingFX(prefab, position);
}

// Needs a hero, whose position it reads. It goes past SpawnInstantFX, so this effect shows even
// while effects are minimised.
void PoolsManager::SpawnLevelUpFX() {
    const Vec3 position = m_PlayerCtrl->Owner().Position() + Math::kUp * 0.5f;
    const FX effect = SpawnSelfReleasingFX(BattleAssets::Instance().fxLevelUp, position);
    effect->Owner().SetRotation(Math::LookRotation(Camera::Main()->Owner().Forward()));
}

void PoolsManager::ReleaseFX(FX effect, float delay) {
    if (!effect) return;
    // The countdown calls this method again without a delay. Until then the effect stays attached
    // to its parent and moves with it.
    if (delay > 0) return ReleaseAfter(effect->InstanceId(), delay, [this, effect] { ReleaseFX(effect); });
    effect->Owner().SetParent(m_FXsPools.container);
    m_FXsPools.Release(effect);
}

Ref<ParticleSystem> PoolsManager::SpawnPrimFX(Ref<ParticleSystem> prefab, Vec3 position) {
    return m_PrimFXsPools.Spawn(prefab, position);
}

void PoolsManager::ReleasePrimFX(Ref<ParticleSystem> particles) {
    m_PrimFXsPools.Release(particles);
}

void PoolsManager::SpawnShockwave(Vec3 position, float size) {
    if (!GameSettings::Graphic().shockwave.Value()) return;
    const Ref<ShockWaveAnim> wave = mShockwavePool.Spawn(BattleAssets::Instance().fxShockwave, position);
    // Turns the wave so that its forward axis points straight up.
    wave->Owner().SetRotation(Math::FromToRotation(Math::kForward, Math::kUp));
    wave->Owner().SetLocalScale(Vec3(size));
    // The wave is handed to no caller, so this callback is what returns it to the pool.
    wave->onFinished = Bind(this, [this, wave] { mShockwavePool.Release(wave); });
}

// Warnings and portals

Ref<LineWarningFX> PoolsManager::SpawnLineWarningFX(Vec3 position) {
    const Ref<LineWarningFX> line = m_LineWarningFXPool.Spawn(BattleAssets::Instance().fxWarningLine, position);
    // Runs at every spawn and not just for a new copy, since a line from the pool has been used
    // before.
    line->Init();
    return line;
}

void PoolsManager::ReleaseLineWarningFX(Ref<LineWarningFX> line) {
    m_LineWarningFXPool.Release(line);
}

List<Ref<LineWarningFX>> PoolsManager::GetActiveLineWarnings() const {
    return m_LineWarningFXPool.GetActiveList();
}

Ref<WarningCricle> PoolsManager::SpawnCircleWarningFX(Vec3 position) {
    return mCircleWarningFXPool.Spawn(BattleAssets::Instance().fxWarningCircle, position);
}

void PoolsManager::ReleaseCircleWarningFX(Ref<WarningCricle> circle) {
    mCircleWarningFXPool.Release(circle);
}

List<Ref<WarningCricle>> PoolsManager::GetActiveCircleWarnings() const {
    return mCircleWarningFXPool.GetActiveList();
}

Ref<FXPortal> PoolsManager::SpawnPortal(Ref<FXPortal> prefab, Vec3 position) {
    return m_PortalsPools.Spawn(prefab, position);
}

void PoolsManager::ReleasePortalFX(Ref<FXPortal> portal) {
    m_PortalsPools.Release(portal);
}

// Loot

Ref<Loot> PoolsManager::SpawnLoot(LootType type, Vec3 position) {
    const Ref<Loot> prefab = LootPrefab(type);
    return prefab ? m_LootsPools.Spawn(prefab, position) : nullptr;
}

void PoolsManager::ReleaseLoot(Ref<Loot> loot) {
    m_LootsPools.Release(loot);
}

void PoolsManager::ReleaseLoots(LootType type) {
    // GetActiveLoots returns a list of its own, which makes it possible to release inside the
    // loop.
    for (const Ref<Loot>& loot : GetActiveLoots()) {
        if (loot->Type() == type) ReleaseLoot(loot);
    }
}

List<Ref<Loot>> PoolsManager::GetActiveLoots() const {
    return m_LootsPools.GetActiveList();
}

}  // namespace BW::GamePlay
