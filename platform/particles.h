// Particle effects: debris, smoke, sparks. Simulated in the frame phase into a fixed
// pool; the drawing host reads the live particles and draws them.
//
// States: Play -> playing (emitting); Stop -> stopping (no new particles, the live ones
// fly on and die); once none are left -> stopped. isPlaying is true only while
// emitting, isStopped only once nothing is left, so a stopping effect reads as neither.
// A non-looping effect stops emitting by itself after `duration`.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

// A value drawn uniformly between min and max for each new particle.
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float constant) : min(constant), max(constant) {}
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShapeType { Point, Cone, Circle, Box };
enum class ParticleSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  float time = 0;  // seconds into each cycle of the effect
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;  // between the cycles of one burst
};

struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float angle = 25;           // cone: half-angle in degrees around local +y
  float radius = 0.5f;        // cone base and circle (in the local x-y plane)
  Vec3 boxSize{1, 1, 1};      // box: particles start inside, fly along local +y
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
};

struct Particle {
  Vec3 position;  // in the effect's simulation space
  Vec3 velocity;
  Color color;
  float size = 1;
  float startSize = 1;
  float rotation = 0;  // degrees about the view axis
  float angularVelocity = 0;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  // main settings (content)
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  ParticleRange startLifetime{5};
  ParticleRange startSpeed{5};
  ParticleRange startSize{1};
  ParticleRange startRotation{0};
  ParticleRange angularVelocity{0};
  Color startColor = Color::White();
  float gravityModifier = 0;  // times 9.81 units/s² downwards (world -y)
  ParticleSpace simulationSpace = ParticleSpace::Local;
  // May change every frame; the pool only grows when it rises above what it has held.
  int maxParticles = 1000;
  // over lifetime: size and alpha multipliers reached at the end of a particle's life
  float endSizeMultiplier = 1;
  float endAlphaMultiplier = 1;

  ParticleEmission emission;
  ParticleShape shape;
  // The renderer's material tint; the drawing host multiplies it into every particle.
  Color materialColor = Color::White();

  // control (withChildren also reaches effects on descendant objects)
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Emits this many particles now (within maxParticles), playing or not.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && delay_left_ <= 0; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped || (state_ == State::Stopping && live_ == 0); }
  // Seconds into the current cycle of the effect.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(live_); }

  // The live particles, in simulation space.
  std::span<const Particle> particles() const { return {pool_.data(), live_}; }
  Vec3 WorldPosition(const Particle& p) const;
  Color DrawColor(const Particle& p) const;

  // One simulation step of dt seconds (Update passes the frame's scaled time).
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Inspect(Inspector& out) const override;

 private:
  enum class State { Stopped, Playing, Stopping, Paused };
  template <class Fn>
  void ForEachInTree(bool withChildren, Fn&& fn);
  void PlaySelf();
  void EnsureCapacity();
  void EmitOne();
  void EmitBursts(float from, float to);
  void AgeParticles(float dt);
  void Restart();

  std::vector<Particle> pool_;  // sized once to the largest cap seen; live ones first
  size_t live_ = 0;
  State state_ = State::Stopped;
  State paused_from_ = State::Stopped;
  float time_ = 0;
  float delay_left_ = 0;
  float emit_carry_ = 0;
};

}  // namespace ds
