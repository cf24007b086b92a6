/*
 * Checks the particle effect: how many particles it emits, when they die, how play, stop and clear
 * differ, and where and in what colour particles appear. Most tests build an effect with Make,
 * change its settings and step it by hand with Simulate, so the times are exact; one lets runtime
 * frames do it instead. Starting values come from the shared random source, which is why seeding
 * it makes a run repeat.
 */
#include <gtest/gtest.h>

#include "platform/particles.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  // Builds an effect on its own object or under a parent. At 10 particles a second and a 10 s
  // life, the count is simply ten times the seconds run until a test changes the settings.
  ParticleSystem* Make(SceneObject* parent = nullptr) {
    SceneObject* o = parent ? parent->CreateChild("fx") : rt.ActiveScene()->CreateObject("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->startLifetime = 10;
    ps->emission.rateOverTime = 10;
    return ps;
  }
  Runtime rt;
};

TEST_F(ParticlesTest, EmitsAtItsRateAndStopsAtTheCap) {
  ParticleSystem* ps = Make();
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  // A step of 0.125 s is worth 1.25 particles, so the fraction must carry over to the next step
  // for the total to be 10 after one second.
  for (int i = 0; i < 8; ++i) ps->Simulate(0.125f);
  EXPECT_EQ(ps->particleCount(), 10);
  // Each step is worth only a tenth of a particle; without the carried fraction nothing would be
  // emitted at all.
  for (int i = 0; i < 100; ++i) ps->Simulate(0.01f);
  EXPECT_EQ(ps->particleCount(), 20);

  ps->emission.rateOverTime = 1000;
  ps->maxParticles = 35;
  ps->Simulate(1);
  EXPECT_EQ(ps->particleCount(), 35);
  ps->maxParticles = 12;  // lowered while running: the extra ones go at once
  ps->Simulate(0.01f);
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticlesTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = Make();
  ps->startLifetime = 0.5f;
  ps->emission.rateOverTime = 0;
  // Emitting by hand works with the rate at 0, so the count is exactly these five. They are alive
  // at 0.25 s and gone at 0.55 s, past their 0.5 s life.
  ps->Emit(5);
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Simulate(0.3f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, StopLetsParticlesFlyOutClearRemovesThem) {
  ParticleSystem* ps = Make();
  ps->startLifetime = 1;
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->particleCount(), 5);

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());  // stopping: the live ones fly on
  // After 0.6 s the five are still within their 1 s life; the next step takes them to 1.1 s, and
  // only then does the effect count as stopped.
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  ps->Simulate(0.5f);
  // The clearing stop skips the fly-out, so the effect is stopped at once with no further step.
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->startLifetime = 0.5f;
  ps->Emit(3);  // by hand into a stopped effect: they still fly out and die
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  ps->Simulate(0.5f);
  ps->Clear();  // clearing does not stop emission
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticlesTest, WithChildrenReachesDescendantEffects) {
  ParticleSystem* parent = Make();
  ParticleSystem* child = Make(&parent->gameObject());
  parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
  // The false keeps the call to this effect alone; left out, as in the later calls, descendants
  // are included.
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // Steps the child only, giving it 0.5 s * 10 = 5 particles for the two clears to act on.
  child->Simulate(0.5f);
  parent->Clear(false);
  EXPECT_EQ(child->particleCount(), 5);
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticlesTest, NonLoopingEffectWithBurstsEndsByItself) {
  ParticleSystem* ps = Make();
  ps->looping = false;
  ps->duration = 1;
  ps->startLifetime = 0.5f;
  ps->emission.rateOverTime = 0;
  // A burst lists time, count, cycles and interval. The second one fires 4 particles at 0.5 s and
  // again at 0.5 + 0.25 = 0.75 s.
  ps->emission.bursts = {{0, 8, 1, 0}, {0.5f, 4, 2, 0.25f}};
  ps->Play();
  ps->Simulate(0.125f);
  EXPECT_EQ(ps->particleCount(), 8);
  ps->Simulate(0.5f);  // 0.625: the first cycle of the second burst, the first burst gone
  EXPECT_EQ(ps->particleCount(), 4);
  ps->Simulate(0.25f);  // 0.875: its second cycle
  EXPECT_EQ(ps->particleCount(), 8);
  EXPECT_TRUE(ps->isPlaying());
  // At 1.125 s the duration of 1 s is over, so it no longer plays, but it counts as stopped only
  // after the last particles have died.
  ps->Simulate(0.25f);
  EXPECT_FALSE(ps->isPlaying());
  ps->Simulate(1);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticlesTest, LoopingTimeWrapsAndSimulationRunsInTheFramePhase) {
  ParticleSystem* ps = Make();
  ps->duration = 2;
  for (int i = 0; i < 20; ++i) rt.Frame(0.125);  // 2.5 s
  // The effect's own clock wraps, 2.5 - 2 = 0.5, but emission goes on across the seam: 2.5 s at 10
  // a second gives 25 particles, all still within their 10 s life.
  EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
  EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayBehindWhenTheEmitterMoves) {
  ParticleSystem* local = Make();
  ParticleSystem* world = Make();
  for (ParticleSystem* ps : {local, world}) {
    // No rate, no speed and a point shape leave one particle sitting right at the emitter, so any
    // shift comes from moving the object.
    ps->emission.rateOverTime = 0;
    ps->startSpeed = 0;
    ps->shape.type = ParticleShapeType::Point;
    ps->Emit(1);
  }
  world->simulationSpace = ParticleSpace::World;
  // The first particle was emitted before the space was changed, so it is replaced by one emitted
  // in world space.
  world->Clear();
  world->Emit(1);
  local->transform().SetPosition({5, 0, 0});
  world->transform().SetPosition({5, 0, 0});
  // After the move to x = 5 the local particle has gone along with its emitter, while the world
  // one stays at 0 where it was born.
  EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 5, 1e-5f);
  EXPECT_NEAR(world->WorldPosition(world->particles()[0]).x, 0, 1e-5f);
}

TEST_F(ParticlesTest, GravityAndStartValues) {
  ParticleSystem* ps = Make();
  ps->emission.rateOverTime = 0;
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->startSize = 0.5f;
  ps->startColor = Color{1, 0, 0, 1};
  ps->materialColor = Color{0.5f, 1, 1, 1};
  ps->shape.type = ParticleShapeType::Point;
  ps->Emit(1);
  ps->Simulate(1);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
  // The step changes velocity before position, so one step of 1 s falls about 9.81 units rather
  // than the 4.9 of a continuous fall.
  EXPECT_LT(p.position.y, -9);
  EXPECT_FLOAT_EQ(p.size, 0.5f);
  // The drawn colour is the particle's own times the material's, channel by channel: red is 1 *
  // 0.5, while green and blue stay 0.
  EXPECT_EQ(ps->DrawColor(p), (Color{0.5f, 0, 0, 1}));
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
  auto run = [&] {
    // Seeding comes before the effect is made, so everything it draws from the shared source
    // starts from the same point in both runs.
    Random::Shared().Seed(42);
    ParticleSystem* ps = Make();
    ps->startSpeed = ParticleRange{1, 3};
    ps->shape.type = ParticleShapeType::Cone;
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    Vec3 sum;
    for (const Particle& p : ps->particles()) sum += p.position;
    return sum;
  };
  Vec3 a = run();
  Vec3 b = run();
  EXPECT_EQ(a, b);
  // Without this, two runs that emitted nothing would also match, both with a zero sum.
  EXPECT_NE(a, Vec3{});
}

}  // namespace
}  // namespace ds
