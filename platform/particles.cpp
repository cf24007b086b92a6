/*
 * Advances a pool of particles by a time step: it expires and moves the live ones, then spawns new
 * ones from a continuous rate and from timed bursts. Live particles fill the front of pool_, so
 * live_ is both their count and the index of the next free entry. Control calls change the state
 * of one effect or of a whole object tree, and Simulate acts on that state in its next step. Aging
 * runs before emission, so a particle spawned during a step first moves in the following one.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/inspector.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

constexpr float kGravity = 9.81f;
// A cap far above anything the game asks for; a bad value must not eat the memory.
constexpr int kHardParticleLimit = 100000;

float Draw(const ParticleRange& r) {
  // A constant range returns without touching the shared random sequence; reversed ends such as
  // (5, 2) are drawn as 2 to 5.
  return r.min == r.max ? r.min : Random::Shared().Range(std::min(r.min, r.max), std::max(r.min, r.max));
}

}  // namespace

// control ---------------------------------------------------------------------------

template <class Fn>
void ParticleSystem::ForEachInTree(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  // Walks the objects directly: stopping effects runs every step and must not allocate.
  gameObject().ForEachInTree([&](SceneObject& o) {
    for (auto& c : o.components())
      if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) fn(*ps);
  });
}

void ParticleSystem::PlaySelf() {
  if (state_ == State::Playing) return;
  if (state_ == State::Paused) {
    // Only an effect paused while playing resumes where it was. One paused while stopping or
    // stopped goes on below and starts a new cycle.
    state_ = paused_from_;
    if (state_ == State::Playing) return;
  }
  if (state_ != State::Stopping) Restart();
  else {
    // Played again while the old particles still fly: a new cycle, old particles stay.
    time_ = 0;
    delay_left_ = startDelay;
    emit_carry_ = 0;
  }
  state_ = State::Playing;
}

// Rewinds the clock, the start delay and the fractional emission; live particles and state_ are
// left to the caller.
void ParticleSystem::Restart() {
  time_ = 0;
  delay_left_ = startDelay;
  emit_carry_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachInTree(withChildren, [behavior](ParticleSystem& ps) {
    // With no particle in flight there is nothing to wait for, so the effect skips Stopping.
    if (ps.state_ == State::Playing || ps.state_ == State::Paused) ps.state_ = ps.live_ > 0 ? State::Stopping : State::Stopped;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
      ps.live_ = 0;
      ps.state_ = State::Stopped;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) {
    ps.live_ = 0;
    // A playing effect goes on emitting after a clear; one that was only waiting for its last
    // particles is finished by it.
    if (ps.state_ == State::Stopping) ps.state_ = State::Stopped;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachInTree(withChildren, [](ParticleSystem& ps) {
    // A second pause would overwrite paused_from_ with Paused and lose the state to resume.
    if (ps.state_ == State::Paused) return;
    ps.paused_from_ = ps.state_;
    ps.state_ = State::Paused;
  });
}

void ParticleSystem::Emit(int count) {
  EnsureCapacity();
  for (int i = 0; i < count; ++i) EmitOne();
  // Particles emitted by hand into a stopped effect still fly and die.
  if (state_ == State::Stopped && live_ > 0) state_ = State::Stopping;
}

// simulation ------------------------------------------------------------------------

void ParticleSystem::EnsureCapacity() {
  int cap = std::clamp(maxParticles, 0, kHardParticleLimit);
  // Growing can move the pool, which invalidates spans obtained from particles(). A lowered cap
  // keeps the memory; Simulate trims live_ instead.
  if (static_cast<size_t>(cap) > pool_.size()) pool_.resize(static_cast<size_t>(cap));
}

void ParticleSystem::EmitOne() {
  size_t cap = static_cast<size_t>(std::clamp(maxParticles, 0, kHardParticleLimit));
  // At the cap the request is dropped silently, not queued for later.
  if (live_ >= cap || live_ >= pool_.size()) return;
  Random& rng = Random::Shared();

  Vec3 origin, direction{0, 1, 0};
  switch (shape.type) {
    case ParticleShapeType::Point:
      break;
    case ParticleShapeType::Cone: {
      Vec2 disc = rng.InsideUnitCircle();
      origin = {disc.x * shape.radius, 0, disc.y * shape.radius};
      // Spread grows towards the rim, as if the cone's sides were extended downwards.
      float tilt = std::tan(mathf::Clamp(shape.angle, 0.0f, 89.0f) * kDegToRad);
      Vec3 d{disc.x * tilt, 1, disc.y * tilt};
      direction = d / d.Length();
      break;
    }
    case ParticleShapeType::Circle: {
      float a = rng.Range(0.0f, 2 * kPi);
      // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
      // radius, and that inner disc holds a quarter of the area.
      float r = shape.radius * std::sqrt(rng.Value());
      origin = {std::cos(a) * r, std::sin(a) * r, 0};
      direction = {std::cos(a), std::sin(a), 0};
      break;
    }
    case ParticleShapeType::Box:
      origin = {rng.Range(-0.5f, 0.5f) * shape.boxSize.x, rng.Range(-0.5f, 0.5f) * shape.boxSize.y,
                rng.Range(-0.5f, 0.5f) * shape.boxSize.z};
      break;
  }

  Particle& p = pool_[live_++];
  float speed = Draw(startSpeed);
  if (simulationSpace == ParticleSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(origin);
    // The direction takes the object's rotation but not its scale, so speed stays in world units.
    p.velocity = t.rotation().Rotate(direction) * speed;
  } else {
    p.position = origin;
    p.velocity = direction * speed;
  }
  p.color = startColor;
  p.startSize = p.size = Draw(startSize);
  p.rotation = Draw(startRotation);
  p.angularVelocity = Draw(angularVelocity);
  p.age = 0;
  // The floor keeps age / lifetime in AgeParticles from dividing by zero.
  p.lifetime = std::max(0.001f, Draw(startLifetime));
}

void ParticleSystem::EmitBursts(float from, float to) {
  // Counts bursts whose moment lies in (from, to], the first cycle at from == 0 included.
  for (const ParticleBurst& b : emission.bursts) {
    int cycles = std::max(1, b.cycles);
    for (int c = 0; c < cycles; ++c) {
      float at = b.time + static_cast<float>(c) * b.interval;
      // The open lower end stops a burst firing twice across neighbouring slices. With time 0.5,
      // interval 0.25 and 3 cycles, the slice from 0.5 to 0.75 fires only the second one.
      bool hit = (at > from || (from == 0 && at == 0)) && at <= to;
      if (hit) Emit(b.count);
    }
  }
}

void ParticleSystem::AgeParticles(float dt) {
  Vec3 gravity{0, -kGravity * gravityModifier, 0};
  if (simulationSpace == ParticleSpace::Local) {
    // Gravity pulls down in the world, whatever way the effect faces.
    gravity = transform().rotation().Inverse().Rotate(gravity);
  }
  size_t i = 0;
  while (i < live_) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = pool_[--live_];  // swap the last live particle in; order does not matter
      // The index stays put because the particle just swapped in has not been aged yet.
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    float life = p.age / p.lifetime;
    p.size = p.startSize * mathf::LerpUnclamped(1.0f, endSizeMultiplier, life);
    // Recomputed from the setting in each step, so changing startColor also recolours particles
    // already in flight.
    p.color = startColor;
    p.color.a = startColor.a * mathf::LerpUnclamped(1.0f, endAlphaMultiplier, life);
    ++i;
  }
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Paused || state_ == State::Stopped || dt <= 0) return;
  EnsureCapacity();
  // The cap may have dropped since the last frame: the newest extra particles go.
  size_t cap = static_cast<size_t>(std::clamp(maxParticles, 0, kHardParticleLimit));
  if (live_ > cap) live_ = cap;

  AgeParticles(dt);

  if (state_ == State::Playing) {
    float step = dt;
    if (delay_left_ > 0) {
      delay_left_ -= step;
      // Only time beyond the delay is simulated: 0.1 s of delay and a 0.25 s step leave
      // delay_left_ at -0.15, hence a step of 0.15.
      step = delay_left_ < 0 ? -delay_left_ : 0;
      if (delay_left_ < 0) delay_left_ = 0;
    }
    while (step > 0 && state_ == State::Playing) {
      float cycle = std::max(duration, 0.001f);
      // Cuts the step at the cycle's end. With duration 1, time_ at 0.75 and 0.5 s to go, the
      // first slice is 0.25 and the other 0.25 opens the next cycle when looping.
      float slice = std::min(step, cycle - time_);
      float from = time_;
      time_ += slice;
      step -= slice;
      if (emission.enabled) {
        // The fraction is carried over so that low rates still add up: rate 10 over 0.25 s gives
        // 2.5, so 2 particles now and 0.5 kept for the next slice.
        emit_carry_ += emission.rateOverTime * slice;
        int whole = static_cast<int>(emit_carry_);
        emit_carry_ -= static_cast<float>(whole);
        for (int k = 0; k < whole; ++k) EmitOne();
        EmitBursts(from, time_);
      }
      if (time_ >= cycle) {
        // Exactly 0 matters here, since EmitBursts fires bursts at time 0 only when the slice
        // starts there.
        if (looping) time_ = 0;
        else state_ = State::Stopping;
      }
    }
  }
  if (state_ == State::Stopping && live_ == 0) state_ = State::Stopped;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}

Color ParticleSystem::DrawColor(const Particle& p) const {
  return {p.color.r * materialColor.r, p.color.g * materialColor.g, p.color.b * materialColor.b,
          p.color.a * materialColor.a};
}

// lifecycle -------------------------------------------------------------------------

void ParticleSystem::Awake() { EnsureCapacity(); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    Restart();
    state_ = State::Playing;
  }
}

// Drops the particles and any pause, so without playOnAwake a re-enabled effect stays stopped
// until it is played.
void ParticleSystem::OnDisable() {
  live_ = 0;
  state_ = State::Stopped;
}

void ParticleSystem::Update() { Simulate(Time().deltaTime); }

void ParticleSystem::Inspect(Inspector& out) const {
  out.Field("isPlaying", isPlaying());
  out.Field("isStopped", isStopped());
  out.Field("particleCount", particleCount());
  out.Field("maxParticles", maxParticles);
  out.Field("rateOverTime", emission.rateOverTime);
  out.Field("time", time_);
}

}  // namespace ds
