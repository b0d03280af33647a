// Shots of every kind carrying an attack to its target, the effect pool, the sound manager and the small
// presentation components.
#include <gtest/gtest.h>

#include <memory>

#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "tests/units/CombatFixture.h"
#include "units/AttackInstance.h"
#include "units/SelfDeactivator.h"
#include "units/ShootObject.h"
#include "units/SonsprefabsUnites.h"
#include "units/TextureScroll.h"
#include "units/UnitAnimation.h"

namespace battle_test {
namespace {

// Checks that a fired shot holds one action, delivers its damage on arrival and then releases the
// action, for each shot type and for the odd endings. The later tests cover what surrounds a shot:
// pooled effects, timed removal, sounds, the animation link, stun visuals and texture scrolling.
// Most of them build a bare object in code, run frames for a chosen time and compare the state
// left behind. Pool and sound manager are shared through static instances, so the order of spawns
// and sounds within a test decides which index is checked.
class ShotTest : public CombatTest, public ::testing::WithParamInterface<_ShootObjectType> {
  protected:
    // Builds a shot half a unit above the shooter and fires it at once. The attack is marked
    // processed and its damage is set by hand, so the outcome is exact: 3 damage on 10 HP leaves
    // 7. All fields are set before Shoot, which may finish the whole hit inside the call.
    ShootObject* Fire(Unit* from, Unit* to, float damage, _ShootObjectType kind) {
        engine::SceneObject* o = engine::CreateObject("Shot");
        o->transform().SetPosition(from->transform().position() + engine::Vector3(0, 0.5f, 0));
        auto* so = o->AddComponent<ShootObject>();
        so->type = kind;
        so->speed = 6;
        so->maxShootRange = 2;
        auto inst = std::make_shared<AttackInstance>(from, to, false);
        inst->processed = true;
        inst->damage = damage;
        so->Shoot(inst);
        return so;
    }
};

TEST_P(ShotTest, ReachesItsTargetAppliesTheAttackOnArrivalAndReleasesItsAction) {
    Duel();
    Place(p_, 1, 1);
    Place(c_, 5, 3);
    c_->HP = 10;
    // The Ref turns false when the shot is destroyed, which ends the loop below and proves the
    // arrival.
    engine::Ref<ShootObject> shot(Fire(p_, c_, 3, GetParam()));
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    EXPECT_FLOAT_EQ(c_->HP, 10) << "nothing before arrival";
    // At most 1200 frames of 1/60 s, or 20 seconds, so a shot that never lands fails the test
    // instead of hanging it.
    for (int f = 0; f < 1200 && shot; ++f) engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(shot) << "the shot never arrived";
    EXPECT_FLOAT_EQ(c_->HP, 7);
    EXPECT_EQ(c_->lastAttacker.get(), p_);
    EXPECT_EQ(TurnControl::actionInProgress, 0) << "a player's shot releases at once";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShotTest,
                         ::testing::Values(_ShootObjectType::Projectile, _ShootObjectType::Missile,
                                           _ShootObjectType::Beam, _ShootObjectType::Effect));

TEST_F(ShotTest, AShotOfAnUnknownTypeSaysSoAndLandsAtOnce) {
    Duel();
    Place(p_, 1, 1);
    Place(c_, 5, 3);
    c_->HP = 10;
    engine::LogCapture log;
    // The cast gives a value outside the named types, to reach the fallback.
    engine::Ref<ShootObject> shot(Fire(p_, c_, 3, static_cast<_ShootObjectType>(7)));
    EXPECT_TRUE(log.Contains("ShootObject: unknown shot type 7; the hit lands at once"));
    // HP and the action counter are checked before any frame runs, so the hit has to land inside
    // Shoot; the removal of the shot object is checked only after one step.
    EXPECT_FLOAT_EQ(c_->HP, 7);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(shot);
}

TEST_F(ShotTest, ShotArrivingAfterItsTargetIsGoneAppliesNothingAndKeepsTheShootersDelay) {
    Duel();
    Place(p_, 1, 1);
    Place(c_, 6, 4);
    // Here the sides are swapped: the computer's unit shoots, because its action is released later
    // than a player's.
    engine::Ref<ShootObject> shot(Fire(c_, p_, 3, _ShootObjectType::Projectile));
    // Taken before the unit is destroyed, so its disappearance can be checked without touching a
    // dead pointer.
    engine::Ref<Unit> target(p_);
    p_->DestructionUnite();
    c_->DestructionUnite();  // the shooter too
    for (int f = 0; f < 1200 && shot; ++f) engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(shot);
    EXPECT_FALSE(target);
    EXPECT_EQ(TurnControl::actionInProgress, 1) << "a computer shooter's release waits a second";
    // Slightly more than the one-second delay. The release has to happen although both the shooter
    // and the shot are gone by now.
    RunFor(1.05);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(ShotTest, EffectShotWithoutDelayHitsWhenFiredAndAPointShotAppliesNothing) {
    Duel();
    Place(p_, 1, 1);
    Place(c_, 2, 1);
    engine::SceneObject* o = engine::CreateObject("Shot");
    auto* so = o->AddComponent<ShootObject>();
    so->type = _ShootObjectType::Effect;
    so->effectHitDelay = 0;
    const float hp = c_->HP;
    // Aimed at a position instead of a unit. With a hit delay of 0 the action is already released
    // when the call returns, with no frame run, and the unit standing on that point keeps its HP.
    so->Shoot(c_->transform().position(), nullptr);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FLOAT_EQ(c_->HP, hp);
}

TEST_F(ShotTest, MissileStartsStillAndReachesFullSpeedAfterASecond) {
    EXPECT_FLOAT_EQ(ShootObject::MissileSpeedModifier(0), 0);
    // Above 0.5 at half a second, so the speed rises faster than a straight line early on; from
    // one second it stays at 1.
    EXPECT_GT(ShootObject::MissileSpeedModifier(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ShootObject::MissileSpeedModifier(1), 1);
    EXPECT_FLOAT_EQ(ShootObject::MissileSpeedModifier(3), 1);
}

TEST_F(ShotTest, ShotTemplatesGiveTheirDelayBeforeShooting) {
    EXPECT_FLOAT_EQ(ShootObject::GetDelayBeforeShooting({"Shots/Arrow"}), 0.4f);
    // An empty reference has no template to ask and gives the default of half a second.
    EXPECT_FLOAT_EQ(ShootObject::GetDelayBeforeShooting({}), 0.5f);
}

TEST_F(ShotTest, SameSeedGivesTheSameMissileFlightWhateverTheFrameStep) {
    // The flight as one position per fixed step: frames of 1/60 s see every step, frames of 1/50 s one each.
    std::vector<engine::Vector3> runs[2];
    const double frames[2] = {1.0 / 60.0, 1.0 / 50.0};
    for (int r = 0; r < 2; ++r) {
        Duel();
        Place(p_, 0, 0);
        Place(c_, 6, 4);
        // Seeded before the shot is created, so every random draw of the flight comes from the
        // same sequence in both runs.
        engine::Random::InitState(77);
        engine::Ref<ShootObject> shot(Fire(p_, c_, 1, _ShootObjectType::Missile));
        std::vector<engine::Vector3>& run = runs[r];
        run.push_back(shot->transform().position());
        for (int f = 0; f < 40 && shot; ++f) {
            engine_.Step(frames[r]);
            // Only a changed position is recorded. A 1/60 s frame can pass without a fixed step,
            // and the repeated position would shift this run against the other.
            if (shot && shot->transform().position() != run.back()) run.push_back(shot->transform().position());
        }
        // The second run has to start from a fresh battle: the scene is unloaded, one frame runs,
        // and only then are the statics reset.
        engine::Scene::Current()->UnloadAll();
        engine_.Step(1.0 / 60.0);
        ResetBattleStatics();
        ResetCombatStatics();
    }
    // The runs may differ in length: 40 frames of 1/60 s cover about 33 fixed steps, 40 frames of
    // 1/50 s cover 40. Only the steps both runs have are compared.
    const std::size_t n = std::min(runs[0].size(), runs[1].size());
    // Guards against a comparison that passes because hardly any positions were recorded.
    ASSERT_GT(n, 10u);
    // Exact equality is meant: the same seed and the same fixed steps must give the same floats.
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(runs[0][i], runs[1][i]) << "step " << i;
}

// --- the object pool -------------------------------------------------------------------------------------

TEST_F(CombatTest, PoolPreparesTwoHandsOutAndReusesTheFirstGivenBack) {
    const engine::TemplateRef fx{"Effects/Stun"};
    engine::SceneObject* a = ObjectPoolManager::Spawn(fx, engine::Vector3(1, 0, 0), engine::Quaternion::identity);
    ASSERT_NE(a, nullptr);
    const int id = ObjectPoolManager::GetPoolID(fx);
    ASSERT_EQ(id, 0);
    Pool& pool = ObjectPoolManager::instance->poolList[0];
    // The first spawn of a template creates its pool with two objects, one handed out and one
    // waiting.
    EXPECT_EQ(pool.GetTotalObjectCount(), 2);
    EXPECT_EQ(a->transform().position(), engine::Vector3(1, 0, 0));
    engine::SceneObject* b = ObjectPoolManager::Spawn(fx);
    engine::SceneObject* c = ObjectPoolManager::Spawn(fx);
    // The second spawn takes the waiting object, so only the third has to create one.
    EXPECT_EQ(pool.GetTotalObjectCount(), 3);
    // Given back in the order b, a, c, which differs from the order of spawning, so the reuse
    // below shows that the queue follows the returns.
    ObjectPoolManager::Unspawn(b);
    ObjectPoolManager::Unspawn(a);
    ObjectPoolManager::Unspawn(c);
    EXPECT_EQ(pool.inactiveList.size(), 3u);
    EXPECT_EQ(pool.activeList.size(), 0u);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(ObjectPoolManager::Spawn(fx), b);
    EXPECT_TRUE(b->activeSelf());

    engine::Ref<engine::SceneObject> stray(engine::CreateObject("Stray"));
    ObjectPoolManager::Unspawn(stray.get());
    engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(stray) << "an object no pool handed out is destroyed";
    EXPECT_EQ(ObjectPoolManager::Spawn(engine::TemplateRef{}), nullptr);
    // The template already has a pool, so its id comes back and no second pool is made.
    EXPECT_EQ(ObjectPoolManager::New(fx, 1001), id);
    EXPECT_EQ(pool.GetTotalObjectCount(), 3) << "more than the cap prepares nothing";
}

TEST_F(CombatTest, SelfDeactivatorGoesBackToThePoolAfterItsTime) {
    const engine::TemplateRef fx{"Effects/Impact"};
    engine::SceneObject* o = ObjectPoolManager::Spawn(fx);
    RunFor(0.3);
    EXPECT_TRUE(o->activeSelf());
    // Still active at 0.3 s and gone by 0.45 s, so the template's time lies between the two.
    RunFor(0.15);
    EXPECT_FALSE(o->activeSelf());
    // Both prepared objects are waiting again: the effect was returned, not destroyed.
    EXPECT_EQ(ObjectPoolManager::instance->poolList[0].inactiveList.size(), 2u);
}

TEST_F(CombatTest, TurnBasedSelfDeactivatorCountsRoundsOfTurns) {
    Duel();  // two sides, faction turns: two turns a round
    engine::SceneObject* o = engine::CreateObject("Marker");
    // Kept inactive while the component is set up, so it first becomes active with the turn-based
    // settings in place.
    o->SetActive(false);
    auto* sd = o->AddComponent<SelfDeactivator>();
    sd->timerTrackType = SelfDeactivator::_Type::TurnBased;
    // Without the pool the object is destroyed at the end, which is what the Ref detects.
    sd->useObjectPool = false;
    sd->duration = 2;
    o->SetActive(true);
    engine::Ref<engine::SceneObject> ref(o);
    engine_.Step(1.0 / 60.0);
    for (int turn = 1; turn <= 4; ++turn) {
        GameControl::onIterateTurnE.Raise();
        engine_.Step(1.0 / 60.0);
        // Two rounds of two turns make four turns: the object survives turns 1 to 3 and is gone
        // after the fourth.
        EXPECT_EQ(static_cast<bool>(ref), turn < 4) << "after turn " << turn;
    }
}

// --- sound manager ---------------------------------------------------------------------------------------

TEST_F(CombatTest, SoundsGoToTheFirstIdleSourceAndCutTheFirstWhenAllAreBusy) {
    auto clip = engine::AudioClip::MakeTone("beep", 440, 2.0f);
    // No Init is needed first; playing a sound is enough to bring up the manager and its five
    // sources.
    AudioManager::PlaySound(clip);
    engine::SceneObject* mgr = engine::SceneObject::Find("AudioManager");
    ASSERT_NE(mgr, nullptr);
    AudioManager* am = AudioManager::instance.get();
    ASSERT_EQ(am->audioSourceList.size(), 5u);
    EXPECT_TRUE(am->audioSourceList[0]->isPlaying());
    AudioManager::PlaySound(clip);
    // Two sounds keep sources 0 and 1 busy, since each clip lasts two seconds and no frame has
    // run; source 2 is the next idle one.
    EXPECT_EQ(am->GetUnusedAudioSourceID(), 2);
    for (int i = 0; i < 3; ++i) AudioManager::PlaySound(clip);
    // Three more sounds fill sources 2 to 4. With none idle the answer falls back to 0, so the
    // next clip replaces the one playing there.
    EXPECT_EQ(am->GetUnusedAudioSourceID(), 0);
    auto other = engine::AudioClip::MakeTone("boop", 220, 2.0f);
    AudioManager::PlaySound(other);
    EXPECT_EQ(am->audioSourceList[0]->clip, other);

    // A second manager removes itself; sounds keep using the first one's pool.
    engine::Ref<engine::SceneObject> second(engine::CreateObject("Second"));
    second->AddComponent<AudioManager>();
    engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance.get(), am);
}

TEST_F(CombatTest, GameOverPlaysTheWonOrLostSound) {
    Duel();
    AudioManager::Init();
    AudioManager* am = AudioManager::instance.get();
    am->gameWonSound = engine::AudioClip::MakeTone("won", 700, 1);
    am->gameLostSound = engine::AudioClip::MakeTone("lost", 100, 1);
    am->OnGameOver(0);
    EXPECT_EQ(am->audioSourceList[0]->clip, am->gameWonSound);
    // The won sound still occupies source 0, so the lost sound is found on source 1.
    am->OnGameOver(1);
    EXPECT_EQ(am->audioSourceList[1]->clip, am->gameLostSound);
}

TEST_F(CombatTest, NamedUnitSoundsAreCaseSensitive) {
    engine::SceneObject* o = engine::CreateObject("Sounds");
    auto* s = o->AddComponent<SonsprefabsUnites>();
    s->Son_SP1 = engine::AudioClip::MakeTone("sp1", 500, 1);
    // The manager is created first so that its sources can be inspected even when no sound was
    // played.
    AudioManager::Init();
    s->PlayMySoundName("sp1");
    ASSERT_NE(AudioManager::instance.get(), nullptr);
    // The lower-case name matches nothing, so source 0 still has no clip; the upper-case name then
    // uses that same source.
    EXPECT_EQ(AudioManager::instance->audioSourceList[0]->clip, nullptr);
    s->PlayMySoundName("SP1");
    EXPECT_EQ(AudioManager::instance->audioSourceList[0]->clip, s->Son_SP1);
}

// --- animation, stun visual, texture scroll --------------------------------------------------------------

TEST_F(CombatTest, AnimationBridgeRegistersOnlyWithAnAnimatorAndReportsTheDeathClip) {
    engine::SceneObject* o = engine::CreateObject("U");
    o->SetActive(false);
    Unit* u = o->AddComponent<Unit>();
    engine::SceneObject* model = engine::CreateObject("Model", &o->transform());
    model->AddComponent<engine::Animator>();
    auto* anim = o->AddComponent<UnitAnimation>();
    anim->aniRootObj = model;
    // Activated only once the unit, the animator and the model root are all in place, because the
    // bridge registers itself with the unit at activation.
    o->SetActive(true);
    EXPECT_EQ(u->unitAnim.get(), anim);
    // Without a death clip there is nothing to wait for, so the time is 0; with one it is the
    // clip's length.
    EXPECT_FLOAT_EQ(anim->Destroy(), 0);
    anim->clipDestroy = std::make_shared<engine::AnimationClip>("die", 1.5f);
    EXPECT_FLOAT_EQ(anim->Destroy(), 1.5f);

    engine::SceneObject* bare = engine::CreateObject("Bare");
    bare->SetActive(false);
    Unit* v = bare->AddComponent<Unit>();
    // The model root exists but carries no Animator, so the unit is left without a bridge.
    bare->AddComponent<UnitAnimation>()->aniRootObj = engine::CreateObject("NoAnimator");
    bare->SetActive(true);
    EXPECT_EQ(v->unitAnim.get(), nullptr);
}

TEST_F(CombatTest, EachStunAddsAVisualAndTheNewestIsKept) {
    Duel();
    VisualEffectManager::UnitStunned(c_, 1);
    EXPECT_EQ(c_->sommeilEffet.get(), nullptr) << "no manager, no visual";
    engine::CreateObject("VFX")->AddComponent<VisualEffectManager>()->stunEffect = {"Effects/Stun"};
    VisualEffectManager::UnitStunned(c_, 1);
    // Kept for comparison only; it is not dereferenced after the second stun.
    engine::SceneObject* first = c_->sommeilEffet.get();
    VisualEffectManager::UnitStunned(c_, 2);
    ASSERT_NE(c_->sommeilEffet.get(), nullptr);
    EXPECT_NE(c_->sommeilEffet.get(), first);
    // The visual is a child of the unit, so it moves along with it, 0.9 above the unit's own
    // position.
    EXPECT_EQ(c_->sommeilEffet->transform().parent(), &c_->transform());
    EXPECT_NEAR(c_->sommeilEffet->transform().position().y, c_->transform().position().y + 0.9f, 1e-5f);
}

TEST_F(CombatTest, TextureScrollMovesOneWidthASecond) {
    engine::SceneObject* o = engine::CreateObject("Scroll");
    o->AddComponent<engine::Renderer>();
    auto* ts = o->AddComponent<TextureScroll>();
    RunFor(1);
    EXPECT_NEAR(ts->uvOffset.x, 1, 1e-4f);
    EXPECT_NEAR(ts->uvOffset.y, 0, 1e-6f);
}

}  // namespace
}  // namespace battle_test
