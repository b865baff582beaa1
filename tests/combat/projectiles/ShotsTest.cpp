#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/ProjectileAxe.h"
#include "combat/projectiles/ProjectileBasic.h"
#include "combat/projectiles/held/FlameCollider.h"
#include "combat/projectiles/held/FlameProjectileV2.h"
#include "combat/projectiles/held/ProjectileBeam.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Scenes.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// The hero stands on a bare floor and holds its fire; the shots are the test's own.
class ShotsTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        Hero().AtksController()->Active(false);
    }

    static Ref<ProjectileBase> Prefab(std::string_view path) {
        return Templates::Require(path).GetComponent<ProjectileBase>();
    }

    /// Numbers that roll no critical and no dodge.
    static Shared<ProjectileSettings> Numbers(float atk = 100) {
        const auto settings = MakeShared<ProjectileSettings>();
        settings->atk = atk;
        settings->ignoreDodge = true;
        settings->speed = 20;
        settings->maxRange = 30;
        return settings;
    }

    /// Spawned for `owner` as an attack spawns it, `offset` from the hero, and not yet fired.
    template <class T = ProjectileBase>
    static Ref<T> Arm(std::string_view path, Shared<ProjectileSettings> settings, Vec3 offset, Vec3 direction,
                      CharacterBase& owner = Hero()) {
        return owner.AtksController()
            ->SpawnProjectile(Prefab(path), std::move(settings), HeroPosition() + offset, direction)
            .template As<T>();
    }

    /// The attack of each hit that the character takes, in order.
    static Shared<List<float>> Hits(CharacterBase& character) {
        const auto hits = MakeShared<List<float>>();
        character.onGetHit.Add(&character, [hits](float atk) { hits->push_back(atk); });
        return hits;
    }

    static float Flat(Vec3 a, Vec3 b) { return glm::distance(Math::Flat(a), Math::Flat(b)); }

    static constexpr Vec3 kAhead{0, 0, 1};
};

TEST_F(ShotsTest, EveryShotSpawnsOnItsSide) {
    for (const char* name : {"Pistol", "Rifle", "Minigun", "Pellet", "Sniper", "Bolt", "Flame", "Shell", "Shard"}) {
        const auto shot =
            Arm<ProjectileHybrid>(std::string("Combat/Projectiles/Hero#") + name, Numbers(), {0, 1, 0}, kAhead);
        ASSERT_TRUE(shot) << name;
        EXPECT_TRUE(shot->IsHeroShot()) << name;
        EXPECT_TRUE(shot->GetCurrentBody()) << name;
    }
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 8});
    for (const char* name : {"Orb", "Pellet", "Needle", "PowerBall", "Laser", "Axe"}) {
        const auto shot = Arm(std::string("Combat/Projectiles/Enemy#") + name, Numbers(), {0, 1, 6}, -kAhead, *dummy);
        ASSERT_TRUE(shot) << name;
        EXPECT_TRUE(shot->IsEnemyShot()) << name;
    }
}

// Ricochets are spent first, each turning the shot to the nearest other enemy, and every one costs a fifth of the
// attack of the whole volley.
TEST_F(ShotsTest, AStraightShotRicochetsThenPiercesThenEnds) {
    const struct {
        int ricochets, pierces;
        List<float> atkAtEachHit;
        bool endsAtLastHit;
    } cases[] = {
        {0, 1, {100}, true},
        {0, 2, {100}, false},
        {2, 2, {100, 80, 64, 51.2f}, true},
    };
    const Ref<EnemyController> first = SpawnDummy({0, 0, 6});
    const Ref<EnemyController> second = SpawnDummy({3, 0, 6});
    const Ref<EnemyController> behind = SpawnDummy({-3.5f, 0, 6});

    for (const auto& c : cases) {
        const Shared<ProjectileSettings> settings = Numbers();
        settings->projectileRicochet = c.ricochets;
        settings->maxPiercing = c.pierces;
        const auto atks = MakeShared<List<float>>();
        for (const Ref<EnemyController>& dummy : {first, second, behind}) {
            dummy->onGetHit.RemoveAll(&*dummy);
            dummy->onGetHit.Add(&*dummy, [atks, settings](float) { atks->push_back(settings->atk); });
        }

        const auto shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", settings, {0, 1, 2}, kAhead);
        shot->Fire(nullptr);
        ASSERT_TRUE(RunUntil([&] { return atks->Count() == c.atkAtEachHit.Count(); }, 2));
        RunFrames();
        EXPECT_EQ(shot->IsFiring(), !c.endsAtLastHit) << c.ricochets << " " << c.pierces;
        RunSeconds(2);
        EXPECT_THAT(*atks, testing::Pointwise(testing::FloatEq(), c.atkAtEachHit)) << c.ricochets << " " << c.pierces;
        EXPECT_FALSE(shot->IsFiring());
    }
}

TEST_F(ShotsTest, ShotsPassTheirOwnSideAndHitTheOther) {
    ProtectHero();
    const Ref<EnemyController> gunner = SpawnDummy({0, 0, 9});
    const Ref<EnemyController> between = SpawnDummy({0, 0, 5});
    const auto betweenHits = Hits(*between);

    // The robot's shot flies through its fellow, and ends on the hero.
    const auto orb = Arm<ProjectileBasic>("Combat/Projectiles/Enemy#Orb", Numbers(10), {0, 1, 8}, -kAhead, *gunner);
    orb->Fire(nullptr);
    ASSERT_TRUE(RunUntil([&] { return !orb->IsFiring(); }, 3));
    EXPECT_LT(Flat(orb->Owner().Position(), HeroPosition()), 1.5f);
    EXPECT_TRUE(betweenHits->empty());

    // The hero's shot starts behind the hero, goes through it, and ends on the first robot.
    const auto gunnerHits = Hits(*gunner);
    const auto round = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Rifle", Numbers(10), {0, 1, -3}, kAhead);
    round->Fire(nullptr);
    ASSERT_TRUE(RunUntil([&] { return !betweenHits->empty(); }, 3));
    EXPECT_FALSE(round->IsFiring());
    EXPECT_TRUE(gunnerHits->empty());
}

TEST_F(ShotsTest, AWallStopsAShotUnlessItPiercesObstacles) {
    Spawn(R"({"layer": "Obstacle", "tag": "Obstacle", "BoxCollider": {"size": [4, 3, 1]}})")
        ->SetPosition(HeroPosition() + Vec3(0, 1, 5));
    for (const bool pierce : {false, true}) {
        const Shared<ProjectileSettings> settings = Numbers();
        settings->pierceObstacle = pierce;
        const auto shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", settings, {0, 1, 2}, kAhead);
        shot->Fire(nullptr);
        RunSeconds(0.5f);
        EXPECT_EQ(shot->IsFiring(), pierce);
        if (pierce) shot->Release();
    }
}

// Each way to fly, on the same pistol round.
TEST_F(ShotsTest, TheMoveTypesSteerAsTheyShould) {
    using Move = ProjectileHybrid::MoveType;
    const Ref<EnemyController> dummy = SpawnDummy({0, 0, 10});
    const auto hits = Hits(*dummy);

    // Homing: fired wide of the only enemy, it swings round to it. Much wider, or nearer, and it would circle it.
    auto shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", Numbers(), {0, 1, 0}, Math::DirectionOfYaw(25));
    shot->SetMoveType(Move::MOVE_HOMING);
    shot->Fire(nullptr);
    EXPECT_TRUE(RunUntil([&] { return !hits->empty(); }, 3));

    // Curved: a point straight ahead counts as on the left, so it first swings 60 degrees that way.
    shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", Numbers(), {0, 1, 0}, Vec3(1, 0, 0));
    shot->SetMoveType(Move::MOVE_CURVED);
    shot->Fire(nullptr);
    EXPECT_NEAR(shot->Owner().Yaw(), 30, 0.01f);
    shot->Release();

    // Orbit: it widens to its largest radius round the owner, and spirals in when it comes back.
    shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", Numbers(), {0, 1, 0}, -kAhead);
    shot->SetMoveType(Move::MOVE_ROTATE_ARROUND);
    shot->MoveRotateArround().maxRadius = 3;
    shot->MoveRotateArround().extendSpeed = 4;
    shot->Fire(nullptr);
    RunSeconds(1);
    EXPECT_NEAR(Flat(shot->Owner().Position(), HeroPosition()), 3, 0.01f);
    shot->ReturnOwner();
    EXPECT_TRUE(RunUntil([&] { return !shot->IsFiring(); }, 2));

    // The same round, fired next by the robot, circles the robot and not whoever fired it before.
    const auto again = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", Numbers(), {0, 1, 4}, kAhead, *dummy);
    ASSERT_EQ(again, shot);
    again->Fire(nullptr);
    RunSeconds(1);
    EXPECT_NEAR(Flat(again->Owner().Position(), dummy->Owner().Position()), 3, 0.01f);
}

// The ring is laid out in the world, whatever the heading, and its parts share one record: the attack cut by the
// divider's factor, the speed and the range halved.
TEST_F(ShotsTest, ASplittingShotBreaksIntoARingOfWeakerParts) {
    SpawnDummy({0, 0, 6});
    const auto shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", Numbers(), {0, 1, 2}, kAhead);
    shot->HitDivided().Enable(true);
    shot->Fire(nullptr);
    EXPECT_TRUE(shot->GetCurrentBody()->Name() == "Sharded" && shot->GetCurrentBody()->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !shot->IsFiring(); }, 1));

    List<float> yaws;
    for (const Ref<ProjectileBase>& part : Pools().GetProjectiles()) {
        if (part == shot) continue;
        yaws.push_back(std::round(part->Owner().Yaw()));
        EXPECT_FLOAT_EQ(part->Settings()->atk, 100 * shot->HitDivided().AtkInherited());
        EXPECT_FLOAT_EQ(part->Settings()->speed, 10);
        EXPECT_FLOAT_EQ(part->Settings()->maxRange, 15);
    }
    std::ranges::sort(yaws);
    EXPECT_LT(shot->HitDivided().AtkInherited(), 1);
    EXPECT_THAT(yaws, testing::ElementsAre(0, 120, 240));
}

// The blast deals the damage in place of the hit, once a flight: at the robot that the shot meets, with nothing more as
// the shot ends there; or, when it meets nobody, where its range runs out.
TEST_F(ShotsTest, AnExplosiveShotHurtsOnlyByItsBlastAndBlastsOncePerFlight) {
    const struct {
        Vec3 robot, direction;
        float range;
    } cases[] = {
        {{0, 0, 6}, kAhead, 30},
        {{-8, 0, 1.8f}, Vec3(-1, 0, 0), 6},
    };
    for (const auto& c : cases) {
        const Ref<EnemyController> robot = SpawnDummy(c.robot);
        const auto hits = Hits(*robot);
        const Shared<ProjectileSettings> settings = Numbers();
        settings->aoeRadius = 2.5f;
        settings->maxRange = c.range;
        const Vec3 muzzle = c.direction * 2.0f + Vec3(0, 1, 0);
        const auto shot = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", settings, muzzle, c.direction);
        shot->HitExplosion().Enable(true);
        EXPECT_EQ(shot->GetCurrentBody()->Name(), "Explosive");
        shot->Fire(nullptr);
        ASSERT_TRUE(RunUntil([&] { return !shot->IsFiring(); }, 2)) << c.range;
        RunSeconds(0.5f);
        EXPECT_EQ(hits->Count(), 1) << c.range;
    }
}

// It hops over the robot in its way, hurts nobody by touch, and bursts once where it lands.
TEST_F(ShotsTest, AShellLandsAndBurstsOnce) {
    const Ref<EnemyController> inTheWay = SpawnDummy({0, 0, 4});
    const Ref<EnemyController> target = SpawnDummy({0, 0, 9});
    const auto inTheWayHits = Hits(*inTheWay);
    const auto targetHits = Hits(*target);
    const Shared<ProjectileSettings> settings = Numbers();
    settings->aoeRadius = 2;
    settings->targetPos = target->Owner().Position();
    const auto shell = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Shell", settings, {0, 1, 1}, kAhead);
    shell->Fire(nullptr);
    ASSERT_TRUE(RunUntil([&] { return !shell->IsFiring(); }, 3));
    EXPECT_LT(Flat(shell->Owner().Position(), target->Owner().Position()), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(targetHits->Count(), 1);
    EXPECT_TRUE(inTheWayHits->empty());
}

TEST_F(ShotsTest, ALaserHitsForHalfAndAHeroLaserBouncesOnce) {
    // A wall stops a new laser from its very first frame.
    const Ref<EnemyController> hidden = SpawnDummy({-8, 0, 0});
    const auto hiddenHits = Hits(*hidden);
    Spawn(R"({"layer": "Obstacle", "tag": "Obstacle", "BoxCollider": {"size": [1, 3, 3]}})")
        ->SetPosition(HeroPosition() + Vec3(-4, 1, 0));
    const Shared<ProjectileSettings> short_ = Numbers(100);
    short_->maxRange = 8;
    Arm("Combat/Projectiles/Enemy#Laser", short_, {0, 1, 0}, Vec3(-1, 0, 0))->Fire(nullptr);
    RunSeconds(0.5f);
    EXPECT_TRUE(hiddenHits->empty());

    const Ref<EnemyController> first = SpawnDummy({0, 0, 6});
    const Ref<EnemyController> second = SpawnDummy({4, 0, 6});
    const auto firstHits = Hits(*first);
    const auto secondHits = Hits(*second);
    const Shared<ProjectileSettings> settings = Numbers(100);
    settings->projectileRicochet = 2;
    const auto laser = Arm<ProjectileHybrid>("Combat/Projectiles/Enemy#Laser", settings, {0, 1, 0}, kAhead);
    laser->Fire(nullptr);
    RunSeconds(0.5f);

    // 75 to 100 of the attack is rolled, and a laser deals half of that with each blink.
    ASSERT_FALSE(firstHits->empty());
    EXPECT_GE(firstHits->front(), 37);
    EXPECT_LE(firstHits->front(), 50);
    // The bounce goes on to the next robot; the laser itself bounces no more.
    EXPECT_FALSE(secondHits->empty());
    EXPECT_EQ(settings->projectileRicochet, 0);
    EXPECT_FALSE(laser->IsFiring());
}

// The held beam reaches just into the first wall, and whoever stands in it is hit again about every 0.15 s.
TEST_F(ShotsTest, ABeamStopsAtWallsAndHitsAgainAndAgain) {
    const Ref<EnemyController> victim = SpawnDummy({0, 0, 6});
    const auto hits = Hits(*victim);
    Spawn(R"({"layer": "Obstacle", "tag": "Obstacle", "BoxCollider": {"size": [3, 3, 1]}})")
        ->SetPosition(HeroPosition() + Vec3(4, 1, 5.5f));

    const auto beam = Clone(Prefab("Combat/Projectiles/Enemy#Beam").As<ProjectileBeam>());
    beam->Owner().SetPosition(HeroPosition() + Vec3(4, 1, 0));
    beam->SetLayer(Hero().AtksController()->AttackLayer(), Hero().AtksController()->AttackTag());
    beam->Init(Numbers(10), &Hero());
    beam->SetLength(20);
    beam->Fire(nullptr);
    RunFrames(2);
    EXPECT_NEAR(glm::distance(beam->EndPoint(), beam->Owner().Position()), 5.2f, 0.01f);

    // Moved onto the robot, at which it now stops.
    beam->Owner().SetPosition(HeroPosition() + Vec3(0, 1, 0));
    RunFrames(2);
    EXPECT_LT(glm::distance(beam->EndPoint(), beam->Owner().Position()), 6);
    hits->clear();
    RunSeconds(1);
    EXPECT_GE(hits->Count(), 5);
    EXPECT_LE(hits->Count(), 7);

    beam->Stop();
    hits->clear();
    RunSeconds(0.5f);
    EXPECT_TRUE(hits->empty());
    EXPECT_FALSE(beam->Owner().IsActive());

    // A robot's beam passes its fellows, and stops at the hero.
    ProtectHero();
    const Ref<EnemyController> gunner = SpawnDummy({0, 0, 13});
    const auto held = Clone(Prefab("Combat/Projectiles/Enemy#Beam").As<ProjectileBeam>());
    held->Owner().SetPosition(HeroPosition() + Vec3(0, 1, 12));
    held->SetLayer(gunner->AtksController()->AttackLayer(), gunner->AtksController()->AttackTag());
    held->Init(Numbers(10), gunner);
    held->SetLength(20);
    held->Owner().SetRotation(Math::LookRotation(-kAhead));
    held->Fire(nullptr);
    RunFrames(2);
    EXPECT_NEAR(Flat(held->EndPoint(), HeroPosition()), Hero().GetCollider().As<CapsuleCollider>()->Radius() - 0.2f,
                0.01f);
    EXPECT_TRUE(hits->empty());
}

// Full damage at the thrower, none at its reach of 6, and never less than none beyond.
TEST_F(ShotsTest, AFlameHurtsLessWithDistanceAndNeverHeals) {
    const Ref<EnemyController> victim = SpawnDummy({0, 0, 10});
    const auto hits = Hits(*victim);
    Collider& body = *victim->GetCollider();
    const auto flame = Clone(Prefab("Combat/Projectiles/Enemy#Flame").As<FlameProjectileV2>());
    flame->SetLayer(Hero().AtksController()->AttackLayer(), Hero().AtksController()->AttackTag());
    flame->Init(Numbers(100), &Hero());

    const struct {
        float distance;
        int percent;
    } cases[] = {{1.5f, 75}, {3, 50}, {6, 0}, {9, 0}};
    for (const auto& c : cases) {
        const Vec3 surface = body.ClosestPoint(victim->Owner().Position() - Vec3(0, 0, 20));
        flame->Owner().SetPosition(surface - Vec3(0, 0, c.distance));
        hits->clear();
        flame->OnTriggerEnter(body);
        ASSERT_EQ(hits->Count(), 1) << c.distance;
        EXPECT_GE(hits->front(), std::floor(75.0f * c.percent / 100)) << c.distance;
        EXPECT_LE(hits->front(), static_cast<float>(c.percent)) << c.distance;
    }
}

TEST_F(ShotsTest, AFlameStreamKeepsAtMostItsFlamesAloft) {
    const auto flame = Clone(Prefab("Combat/Projectiles/Enemy#Flame").As<FlameProjectileV2>());
    flame->Owner().SetPosition(HeroPosition() + Vec3(0, 1, 3));
    flame->SetLayer(Hero().AtksController()->AttackLayer(), Hero().AtksController()->AttackTag());
    flame->Init(Numbers(), &Hero());
    flame->Fire(nullptr);
    const auto aloft = [] { return Scenes::FindAll<FlameCollider>().Count(); };
    RunSeconds(2.5f);
    EXPECT_GE(aloft(), 9);
    EXPECT_LE(aloft(), 11);

    // Put out, it emits no more; what is aloft flies on and goes out.
    flame->Extinguish();
    RunSeconds(1.2f);
    EXPECT_EQ(aloft(), 0);
}

TEST_F(ShotsTest, AnAxeSticksInWhatItHitsAndGoesBackLater) {
    ProtectHero();
    const Ref<EnemyController> thrower = SpawnDummy({0, 0, 8});
    const auto axe = Arm<ProjectileAxe>("Combat/Projectiles/Enemy#Axe", Numbers(10), {0, 1, 6}, -kAhead, *thrower);
    axe->Fire(nullptr);
    ASSERT_TRUE(RunUntil([&] { return axe->IsStuck(); }, 2));
    EXPECT_TRUE(axe->Owner().IsWithin(Hero().Owner()));
    RunSeconds(2.8f);
    EXPECT_TRUE(axe->Owner().IsActive());
    RunSeconds(0.4f);
    EXPECT_FALSE(axe->Owner().IsActive());
    EXPECT_FALSE(axe->Owner().IsWithin(Hero().Owner()));

    // One that meets nothing is back in its pool six seconds after the throw.
    const auto lost = Arm<ProjectileAxe>("Combat/Projectiles/Enemy#Axe", Numbers(10), {0, 1, 10}, kAhead, *thrower);
    lost->Fire(nullptr);
    RunSeconds(5.9f);
    EXPECT_TRUE(lost->Owner().IsActive());
    EXPECT_FALSE(lost->IsStuck());
    RunSeconds(0.2f);
    EXPECT_FALSE(lost->Owner().IsActive());
}

// The hero's power-up slows the enemies' shots, and not the hero's own.
TEST_F(ShotsTest, SlowingEnemyShotsLeavesTheHerosAlone) {
    Stats().enemyProjectileSpeedMultiplier = 0.5f;
    const Ref<EnemyController> gunner = SpawnDummy({0, 0, -8});
    const Vec3 side(1, 0, 0);
    const auto orb = Arm<ProjectileBasic>("Combat/Projectiles/Enemy#Orb", Numbers(), {0, 1, -2}, side, *gunner);
    const auto round = Arm<ProjectileHybrid>("Combat/Projectiles/Hero#Pistol", Numbers(), {0, 1, 2}, side);
    EXPECT_FLOAT_EQ(orb->MoveSpeed(), 10);
    EXPECT_FLOAT_EQ(round->MoveSpeed(), 20);
    orb->Fire(nullptr);
    round->Fire(nullptr);
    RunSeconds(0.25f);
    EXPECT_NEAR(Flat(orb->Owner().Position(), HeroPosition() + Vec3(0, 0, -2)), 2.5f, 0.2f);
    EXPECT_NEAR(Flat(round->Owner().Position(), HeroPosition() + Vec3(0, 0, 2)), 5, 0.2f);
}

// The robot that fired them dies, and then the scene goes, while shots of every kind fly, burn, wait on the ground or
// blow up: nothing of theirs runs on after it, or reaches for what went with it. The fixture fails on any such fault.
TEST_F(ShotsTest, LeavingTheSceneInTheMiddleOfEveryShotLeavesNothingRunning) {
    ProtectHero();
    const Ref<EnemyController> gunner = SpawnDummy({0, 0, 9});
    const Ref<EnemyController> target = SpawnDummy({2, 0, 5});
    for (const char* name : {"Pistol", "Rifle", "Minigun", "Pellet", "Sniper", "Bolt", "Flame", "Shell", "Shard"}) {
        const Shared<ProjectileSettings> settings = Numbers();
        settings->aoeRadius = 2;
        settings->targetPos = target->Owner().Position();
        Arm(std::string("Combat/Projectiles/Hero#") + name, settings, {0, 1, 0}, kAhead)->Fire(nullptr);
    }
    for (const char* name :
         {"Orb", "Pellet", "Needle", "PowerBall", "Laser", "Axe", "Homing", "Exploding", "Dividing", "Grenade", "Acid",
          "Mine", "Spike", "SphereField", "Chain", "Twins", "Orbiter", "BlastTrail", "FireTrail"}) {
        const Shared<ProjectileSettings> settings = Numbers();
        settings->aoeRadius = 2;
        settings->targetPos = HeroPosition();
        Arm(std::string("Combat/Projectiles/Enemy#") + name, settings, {0, 1, 8}, -kAhead, *gunner)->Fire(nullptr);
    }
    const auto beam = Clone(Prefab("Combat/Projectiles/Enemy#Beam").As<ProjectileBeam>());
    const auto flame = Clone(Prefab("Combat/Projectiles/Enemy#Flame").As<FlameProjectileV2>());
    for (const Ref<ProjectileBase>& held : {beam.As<ProjectileBase>(), flame.As<ProjectileBase>()}) {
        held->Owner().SetPosition(HeroPosition() + Vec3(0, 1, 8));
        held->Owner().SetRotation(Math::LookRotation(-kAhead));
        held->SetLayer(gunner->AtksController()->AttackLayer(), gunner->AtksController()->AttackTag());
        held->Init(Numbers(), gunner);
        held->Fire(nullptr);
    }
    beam->SetLength(10);

    // The robot dies as its shots leave it; a little later the first blasts grow, and lobbed shots are in the air.
    RunSeconds(0.3f);
    gunner->Die();
    RunSeconds(0.3f);
    ASSERT_FALSE(Pools().GetProjectiles().empty());
    Assets::Put("Scenes/SceneAfterShots", "{}");
    Scenes::LoadNow("SceneAfterShots");
    RunSeconds(6);
    EXPECT_FALSE(beam);
    EXPECT_FALSE(flame);
}

}  // namespace
}  // namespace BW
