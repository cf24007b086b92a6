// The runtime: the loop, the clocks, the scenes and the lifecycle dispatch.
//
// One Runtime is current at a time (the hosts and each test make their own). Game code
// reaches it through Runtime::Current(). Everything runs on one thread.
//
// One frame, in order (Runtime::Frame):
//   latch input
//   fixed steps owed by the elapsed game time (at most kMaxCatchUpSteps):
//     pending Start calls, systems' BeforeFixedStep, FixedUpdate, systems'
//     AfterFixedStep (physics: triggers), next-fixed-step routines
//   pending Start calls, systems' BeforeUpdate (UI events), Update,
//   frame routines, systems' AfterUpdate (tweens), LateUpdate, systems' AfterLateUpdate
//   delayed and requested destroys are carried out
//   a requested scene load is carried out
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/routine_scheduler.h"
#include "platform/scene.h"

namespace ds {

struct TimeState {
  double time = 0;                 // scaled game time since start (fixed time inside a fixed step)
  double unscaledTime = 0;         // real time since start, as the host reports it
  double fixedTime = 0;
  float deltaTime = 0;             // scaled frame time (the fixed step inside a fixed step)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // a frame never feeds more game time than this
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
  double realtimeSinceStartup() const { return unscaledTime; }
};

struct ScreenState {
  int width = 540;
  int height = 960;
  float dpi = 160;
};

// A piece of the runtime that works on all objects at one phase (physics, tweens, UI).
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void BeforeFixedStep() {}
  virtual void AfterFixedStep() {}
  virtual void BeforeUpdate() {}
  virtual void AfterUpdate() {}
  virtual void AfterLateUpdate() {}
  // The active scene is about to be torn down for a load.
  virtual void OnSceneUnloading(Scene& scene) {}
};

class Runtime {
 public:
  static constexpr int kMaxCatchUpSteps = 8;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // loop
  void Frame(double real_delta_seconds);
  // Advances exactly `steps` fixed steps with one frame after each (the headless host's `step`).
  void StepFixed(int steps);
  void RunFrames(int frames);

  TimeState& time() { return time_; }
  Input& input() { return input_; }
  ScreenState& screen() { return screen_; }
  RoutineScheduler& routines() { return routines_; }

  // systems (not owned)
  void AddSystem(RuntimeSystem* system);
  void RemoveSystem(RuntimeSystem* system);
  // Runtime-owned systems, created on first use: `Runtime::Current().System<TweenSystem>()`.
  template <class T>
  T& System() {
    for (auto& s : owned_systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    owned_systems_.push_back(std::make_unique<T>());
    AddSystem(owned_systems_.back().get());
    return static_cast<T&>(*owned_systems_.back());
  }

  // scenes
  void RegisterScene(SceneDefinition definition);
  const std::vector<SceneDefinition>& sceneDefinitions() const { return scene_definitions_; }
  // Scene names match without regard to letter case, so "Gameplay" opens "GamePlay".
  const SceneDefinition* FindSceneDefinition(std::string_view name) const;
  // Loads are carried out at the end of the current frame; the last request wins.
  void LoadScene(std::string_view name);
  void LoadScene(int build_index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Frames an asynchronous load takes before the scene is in place.
  void SetAsyncLoadFrames(int frames) { async_load_frames_ = frames; }
  // Carries out a pending load now (hosts use it to open the first scene).
  void ApplyPendingLoad();
  Scene* ActiveScene() const { return active_.get(); }
  Scene& PersistentScene() { return *persistent_; }
  void DontDestroyOnLoad(SceneObject& object);
  using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
  int SubscribeSceneLoaded(SceneLoadedHandler handler);
  void UnsubscribeSceneLoaded(int token);

  // objects
  // Copies an object with its components and children under `parent` (scene root when
  // null). Refs that pointed inside the original point inside the copy.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  void Destroy(SceneObject* object, float delay_seconds = 0);
  void Destroy(Component* component);
  void DestroyImmediate(SceneObject* object);

  // Lifecycle calls for objects created between Begin and End wait for End, so a scene
  // or a copy is complete before any Awake runs. Nested batches wait for the outermost.
  void BeginBatch() { ++batch_depth_; }
  void EndBatch();

  // finding (active objects only unless asked otherwise)
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    T* found = nullptr;
    ForEachObject([&](SceneObject& o) {
      if (!found && (include_inactive || o.activeInHierarchy())) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> out;
    ForEachObject([&](SceneObject& o) {
      if (include_inactive || o.activeInHierarchy()) o.GetComponents<T>(out);
      return true;
    });
    return out;
  }
  // Visits every object of the active and the persistent scene; stop by returning false.
  void ForEachObject(const std::function<bool(SceneObject&)>& visit) const;

  // application notifications from the host
  void SendApplicationFocus(bool focused);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  bool quitRequested() const { return quit_requested_; }
  void RequestQuit() { quit_requested_ = true; }

 private:
  friend class SceneObject;
  friend class Component;

  // A frame is its begin (counters, input), any fixed steps, then its finish (update phases).
  double BeginFrame(double real_delta_seconds);  // returns the game time the frame starts at
  void FinishFrame(double frame_start, float scaled_delta);
  void FixedStep();
  void RunPendingStarts();
  template <class Fn>
  void Tick(std::vector<Component*>& list, Fn&& call);
  void Compact(std::vector<Component*>& list);

  // lifecycle plumbing used by SceneObject and Component
  void ComponentAdded(Component& c);
  void Activate(Component& c);    // Awake (once) + OnEnable
  void Deactivate(Component& c);  // OnDisable
  void Live(Component& c);
  void Unlive(Component& c);

  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void CarryOutDestroys();
  void FreeObject(SceneObject& object);

  struct CopyContext;
  static std::unique_ptr<SceneObject> CopyTree(const SceneObject& from, Scene* scene, CopyContext& ctx);

  void CarryOutSceneLoad(const SceneDefinition& definition);
  void AdvanceAsyncLoad();

  static Runtime* current_;
  Runtime* previous_ = nullptr;

  TimeState time_;
  Input input_;
  ScreenState screen_;
  RoutineScheduler routines_;
  double accumulator_ = 0;

  std::vector<RuntimeSystem*> systems_;
  std::vector<std::unique_ptr<RuntimeSystem>> owned_systems_;

  std::vector<Component*> update_list_, fixed_list_, late_list_;
  std::vector<ObjectId> pending_start_;
  std::vector<ObjectId> pending_batch_;
  int batch_depth_ = 0;
  int walking_ = 0;

  struct DelayedDestroy {
    ObjectId object;
    double at;
  };
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<ObjectId> destroy_requests_;

  std::vector<SceneDefinition> scene_definitions_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  const SceneDefinition* pending_load_ = nullptr;
  std::shared_ptr<AsyncOperation> pending_async_;
  const SceneDefinition* async_pending_definition_ = nullptr;
  int async_frames_left_ = 0;
  int async_load_frames_ = 2;
  std::vector<std::pair<int, SceneLoadedHandler>> scene_loaded_handlers_;
  int next_handler_token_ = 1;
  bool quit_requested_ = false;
};

// Short forms for the calls game code makes all the time.
inline const TimeState& Time() { return Runtime::Current().time(); }
inline Input& GameInput() { return Runtime::Current().input(); }

}  // namespace ds
