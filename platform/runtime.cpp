/*
 * Runs the game: clocks, component callbacks, object lifetime, copying and scene changes. Frame
 * turns real time into fixed steps and one variable update, and FinishFrame ends with the queued
 * destroys and loads, so a load requested in a callback does not replace the scene in mid-frame.
 * Components become live through Activate and Live, wait in `pending_start_` for Start, then tick
 * from the three lists until Unlive takes them out. The pending queues hold ids and resolve them
 * when used, because an object may be gone by then. Batches hold back Awake until a whole scene or
 * copy has been put together.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/log.h"

namespace ds {

// Runtimes nest: the constructor keeps the one before it in `previous_`, and the destructor hands
// control back.
Runtime* Runtime::current_ = nullptr;

namespace routine_detail {
// Inside a fixed step this reads the fixed clock, because FixedStep swaps `time_.time` for the
// duration of the step.
double ScaledTime() { return Runtime::Current().time().time; }
double RealTime() { return Runtime::Current().time().unscaledTime; }
uint64_t FrameCount() { return Runtime::Current().time().frameCount; }
uint64_t FixedStepCount() { return Runtime::Current().time().fixedStepCount; }
}  // namespace routine_detail

namespace {

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct IdHash {
  size_t operator()(const ObjectId& id) const { return (static_cast<size_t>(id.generation) << 32) ^ id.index; }
};

// Visits a parent before its children, depth first. A false from the visitor ends the whole walk,
// not just the current branch.
bool VisitTree(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
  if (!visit(object)) return false;
  // Index loop: a visitor may add children (never remove: removal waits for a sweep).
  for (size_t i = 0; i < object.children().size(); ++i)
    if (!VisitTree(*object.children()[i], visit)) return false;
  return true;
}

}  // namespace

Runtime::Runtime()
    : previous_(current_),
      active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  current_ = this;
}

Runtime::~Runtime() {
  // Tear down while this runtime is still current, so OnDestroy handlers can reach it.
  Runtime* outer = current_;
  current_ = this;
  // The emptiness test is repeated after each destroy, so a root created by an OnDestroy handler
  // is torn down too.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    while (!scene->roots_.empty()) DestroyNow(*scene->roots_.back());
  }
  // Destroying a component stops the routines it owns; this ends whatever is left under other
  // owners.
  routines_.StopAll();
  owned_systems_.clear();
  current_ = outer == this ? previous_ : outer;
}

// Aborts when there is no runtime, so code that may run outside one has to ask HasCurrent first.
Runtime& Runtime::Current() {
  if (!current_) {
    std::fprintf(stderr, "deepshaft: no runtime is running\n");
    std::abort();
  }
  return *current_;
}

bool Runtime::HasCurrent() { return current_ != nullptr; }

// loop ---------------------------------------------------------------------------

void Runtime::Frame(double real_delta_seconds) {
  if (real_delta_seconds < 0) real_delta_seconds = 0;
  // The cap applies before the time scale: 0.5 real seconds with a cap of 0.1 and scale 2 give 0.2
  // game seconds, while the unscaled clock still gets the full 0.5.
  float scaled = std::min(static_cast<float>(real_delta_seconds), time_.maximumDeltaTime) * time_.timeScale;
  if (scaled < 0) scaled = 0;
  double frame_start = BeginFrame(real_delta_seconds);
  if (time_.fixedDeltaTime > 0) {
    accumulator_ += scaled;
    int steps = 0;
    // The small tolerance keeps rounding from putting off a step that is due. With a step of 0.02,
    // a frame of 0.05 runs two steps and carries about 0.01 over to the next frame.
    while (accumulator_ + 1e-9 >= time_.fixedDeltaTime) {
      if (steps == kMaxCatchUpSteps) {
        accumulator_ = 0;  // a slow frame drops game time instead of spiralling
        break;
      }
      FixedStep();
      accumulator_ -= time_.fixedDeltaTime;
      ++steps;
    }
  }
  FinishFrame(frame_start, scaled);
}

void Runtime::StepFixed(int steps) {
  for (int i = 0; i < steps; ++i) {
    // Exactly one step and one frame of the same length: no accumulator, so float
    // rounding never skips or doubles a step. A paused game still gets its frame.
    bool running = time_.timeScale > 0 && time_.fixedDeltaTime > 0;
    // Chosen so that real time multiplied by the scale equals one step: 0.02 at scale 2 needs 0.01
    // real seconds.
    double real = running ? time_.fixedDeltaTime / time_.timeScale : time_.fixedDeltaTime;
    // Drops any remainder left by earlier Frame calls, which would otherwise add to a later
    // frame's steps.
    accumulator_ = 0;
    double frame_start = BeginFrame(real);
    if (running) FixedStep();
    FinishFrame(frame_start, running ? time_.fixedDeltaTime : 0.0f);
  }
}

double Runtime::BeginFrame(double real_delta_seconds) {
  // Counted before the fixed steps, so a NextFrame wait begun in one of them sees this frame's
  // number and wakes in the next frame, not later in this one.
  ++time_.frameCount;
  input_.BeginFrame();
  time_.unscaledDeltaTime = static_cast<float>(real_delta_seconds);
  time_.unscaledTime += real_delta_seconds;
  // The game time is returned unadvanced because fixed steps overwrite `time_.time`; FinishFrame
  // adds the frame's delta to this value.
  return time_.time;
}

void Runtime::FinishFrame(double frame_start, float scaled_delta) {
  time_.deltaTime = scaled_delta;
  time_.time = frame_start + scaled_delta;

  // Starts come before the ticks, so a component enabled since the last pass gets Start ahead of
  // its first Update.
  RunPendingStarts();
  for (RuntimeSystem* s : systems_) s->BeforeUpdate();
  Tick(update_list_, [](Component& c) { c.Update(); });
  routines_.ResumeFrameWaits();
  for (RuntimeSystem* s : systems_) s->AfterUpdate();
  Tick(late_list_, [](Component& c) { c.LateUpdate(); });
  for (RuntimeSystem* s : systems_) s->AfterLateUpdate();
  // Queued destroys wait until here, so an object destroyed in Update still gets this frame's
  // LateUpdate if it stays enabled.
  CarryOutDestroys();
  AdvanceAsyncLoad();
  ApplyPendingLoad();
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame(1.0 / 60.0);
}

void Runtime::FixedStep() {
  // Runs before the clocks are swapped, so Start sees the frame's time and delta and not the
  // step's.
  RunPendingStarts();
  float frame_delta = time_.deltaTime;
  double frame_time = time_.time;
  time_.inFixedStep = true;
  ++time_.fixedStepCount;
  time_.fixedTime += time_.fixedDeltaTime;
  // For the length of the step, time and deltaTime show the fixed clock, so callbacks and routine
  // waits can read the same fields in either phase. The frame's values come back below.
  time_.time = time_.fixedTime;
  time_.deltaTime = time_.fixedDeltaTime;
  for (RuntimeSystem* s : systems_) s->BeforeFixedStep();
  Tick(fixed_list_, [](Component& c) { c.FixedUpdate(); });
  for (RuntimeSystem* s : systems_) s->AfterFixedStep();
  routines_.ResumeFixedWaits();
  time_.inFixedStep = false;
  time_.deltaTime = frame_delta;
  // The larger value keeps the clock from stepping back behind the fixed time just reached.
  time_.time = std::max(frame_time, time_.fixedTime);
}

void Runtime::RunPendingStarts() {
  // Start may enable further components; they are appended and started in this pass.
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(pending_start_[i]));
    // A component disabled before its Start is dropped here; Live queues it again when it is next
    // enabled. One enabled twice may be listed twice, and `started_` stops the second Start.
    if (!c || !c->live_ || c->started_) continue;
    c->started_ = true;
    c->Start();
  }
  pending_start_.clear();
}

template <class Fn>
void Runtime::Tick(std::vector<Component*>& list, Fn&& call) {
  // While this is above zero, Unlive blanks slots instead of erasing them, so the index below
  // neither skips nor repeats a component.
  ++walking_;
  const size_t count = list.size();  // components added meanwhile tick from the next pass
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && c->live_ && c->started_) call(*c);
  }
  --walking_;
  if (walking_ == 0) {
    // All three lists are compacted, since a component disabled during this walk may have been
    // blanked in the others as well.
    Compact(update_list_);
    Compact(fixed_list_);
    Compact(late_list_);
  }
}

void Runtime::Compact(std::vector<Component*>& list) {
  std::erase(list, nullptr);
}

// Adding a system twice has no effect. Call it outside the system hooks, because the loops that
// run them iterate `systems_` directly.
void Runtime::AddSystem(RuntimeSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Runtime::RemoveSystem(RuntimeSystem* system) { std::erase(systems_, system); }

// lifecycle ------------------------------------------------------------------------

void Runtime::ComponentAdded(Component& c) {
  // Within a batch the owner may be half built, so only the id is noted and EndBatch activates the
  // component.
  if (batch_depth_ > 0) {
    pending_batch_.push_back(c.Id());
    return;
  }
  if (c.owner_->activeInHierarchy()) Activate(c);
}

void Runtime::EndBatch() {
  if (batch_depth_ == 0) return;
  // Only the outermost EndBatch wakes components, which lets batches nest, as in Instantiate with
  // a position.
  if (--batch_depth_ > 0) return;
  // Awake may create more objects; they join this pass.
  for (size_t i = 0; i < pending_batch_.size(); ++i) {
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(pending_batch_[i]));
    if (c && !c->destroyed_ && c->owner_->activeInHierarchy()) Activate(*c);
  }
  pending_batch_.clear();
}

void Runtime::Activate(Component& c) {
  if (c.destroyed_) return;
  if (batch_depth_ > 0) {
    pending_batch_.push_back(c.Id());
    return;
  }
  // The id is saved because Awake may free the component, after which `c` must not be touched.
  ObjectId id = c.Id();
  if (!c.awoken_) {
    // Set before the call, so activating the component again from within its own Awake does not
    // run Awake twice.
    c.awoken_ = true;
    c.Awake();
    if (!ObjectRegistry::Resolve(id)) return;  // Awake destroyed it at once
  }
  // Checked after Awake, which may have disabled the component or its object. A disabled component
  // on an active object therefore gets Awake but not OnEnable.
  if (c.enabled_ && !c.live_ && !c.destroyed_ && c.owner_->activeInHierarchy()) Live(c);
}

void Runtime::Deactivate(Component& c) {
  if (c.live_) Unlive(c);
}

void Runtime::Live(Component& c) {
  // Set before OnEnable so that a handler disabling its own component goes through Unlive and is
  // noticed by the check below.
  c.live_ = true;
  c.OnEnable();
  if (!c.live_) return;  // OnEnable disabled it again
  if (c.ticks_ & kTickUpdate) update_list_.push_back(&c);
  if (c.ticks_ & kTickFixed) fixed_list_.push_back(&c);
  if (c.ticks_ & kTickLate) late_list_.push_back(&c);
  if (!c.started_) pending_start_.push_back(c.Id());
}

void Runtime::Unlive(Component& c) {
  c.live_ = false;
  for (auto* list : {&update_list_, &fixed_list_, &late_list_}) {
    auto it = std::find(list->begin(), list->end(), &c);
    if (it != list->end()) {
      // Blanking keeps the positions of the other entries during a walk; Tick removes the blanks
      // afterwards.
      if (walking_ > 0)
        *it = nullptr;
      else
        list->erase(it);
    }
  }
  c.OnDisable();
}

// destroying -----------------------------------------------------------------------

void Runtime::Destroy(SceneObject* object, float delay_seconds) {
  if (!object) return;
  // The delay runs on game time, so it stands still while the game is paused. Requested at 10 with
  // a delay of 2, the object goes in the first destroy pass at 12 or later.
  if (delay_seconds > 0) {
    delayed_destroys_.push_back({object->Id(), time_.time + delay_seconds});
    return;
  }
  if (object->destroy_requested_) return;
  // Makes repeated requests harmless to the queue, and lets CopyTree leave the object out when it
  // is a child.
  object->destroy_requested_ = true;
  destroy_requests_.push_back(object->Id());
}

void Runtime::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  destroy_requests_.push_back(component->Id());
}

// Frees the object before returning, so the caller's pointer is invalid afterwards.
void Runtime::DestroyImmediate(SceneObject* object) {
  if (object) DestroyNow(*object);
}

void Runtime::CarryOutDestroys() {
  if (!delayed_destroys_.empty()) {
    for (auto& d : delayed_destroys_) {
      if (d.at <= time_.time) {
        // A due entry becomes an ordinary request and is carried out by the loop below in this
        // same pass. An object that is already gone is just dropped.
        if (auto* o = dynamic_cast<SceneObject*>(ObjectRegistry::Resolve(d.object))) Destroy(o);
        // The emptied id marks the entry for the erase after the loop.
        d.object = {};
      }
    }
    std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return !d.object; });
  }
  // OnDestroy handlers may request more destroys; they are carried out in this pass.
  for (size_t i = 0; i < destroy_requests_.size(); ++i) {
    Object* o = ObjectRegistry::Resolve(destroy_requests_[i]);
    if (auto* so = dynamic_cast<SceneObject*>(o))
      DestroyNow(*so);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyNow(*c);
  }
  destroy_requests_.clear();
}

void Runtime::DestroyNow(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) Unlive(c);
  c.destroyed_ = true;
  // Stopped before OnDestroy and before the memory goes, because a routine's frame may refer to
  // its component.
  routines_.StopAllOf(c.Id());
  // A component that was not awoken gets no OnDestroy, so the two calls stay paired.
  if (c.awoken_) c.OnDestroy();
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  // This erase frees the component; `c` is invalid from here on.
  if (it != list.end()) list.erase(it);
}

void Runtime::DestroyNow(SceneObject& object) {
  object.destroy_requested_ = true;
  // Children go first, so a parent's OnDestroy still sees a consistent object.
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  // Components are only marked here and stay in the list until FreeObject, so the loop is not
  // disturbed and their memory goes together with the object.
  for (auto& c : object.components_) {
    if (c->destroyed_) continue;
    if (c->live_) Unlive(*c);
    c->destroyed_ = true;
    routines_.StopAllOf(c->Id());
    if (c->awoken_) c->OnDestroy();
  }
  FreeObject(object);
}

void Runtime::FreeObject(SceneObject& object) {
  std::unique_ptr<SceneObject> owned;
  if (object.parent_) {
    auto& kids = object.parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [&](auto& p) { return p.get() == &object; });
    if (it != kids.end()) {
      // Ownership moves out before the erase, so the destructor runs at the end of the function,
      // when the parent's list is consistent again.
      owned = std::move(*it);
      kids.erase(it);
    }
  } else if (object.scene_) {
    owned = object.scene_->Detach(&object);
  }
  // `owned` frees the object (and its components) here.
}

// copying --------------------------------------------------------------------------

struct Runtime::CopyContext {
  // Maps each original's id to its copy's id, for objects and components alike.
  std::unordered_map<ObjectId, ObjectId, IdHash> ids;
  // Addresses of the ids recorded between ref_capture::Begin and End, to be rewritten once the
  // whole tree is copied.
  std::vector<ObjectId*> captured;
  std::vector<ObjectId> created_components;
};

SceneObject* Runtime::Instantiate(const SceneObject& original, SceneObject* parent) {
  Scene* scene = parent ? parent->scene() : active_.get();
  BeginBatch();
  CopyContext ctx;
  ref_capture::Begin(&ctx.captured);
  std::unique_ptr<SceneObject> copy = CopyTree(original, scene, ctx);
  ref_capture::End();
  // References into the copied tree are turned to the copies, and others keep their target. If
  // object 9 was copied as 23, a captured 9 becomes 23, while an id that is not in the map stays.
  // This waits for the full map because a reference may point to something copied later.
  for (ObjectId* ref : ctx.captured) {
    auto it = ctx.ids.find(*ref);
    if (it != ctx.ids.end()) *ref = it->second;
  }
  SceneObject* raw = copy.get();
  if (parent) {
    copy->parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    scene->Attach(std::move(copy));
  }
  // CopyTree puts components straight into their objects without ComponentAdded, so they are
  // queued for activation here.
  for (ObjectId id : ctx.created_components) pending_batch_.push_back(id);
  EndBatch();
  return raw;
}

SceneObject* Runtime::Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  // The outer batch holds back Awake until the copy has its position and rotation.
  BeginBatch();
  SceneObject* copy = Instantiate(original, parent);
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(rotation);
  EndBatch();
  return copy;
}

std::unique_ptr<SceneObject> Runtime::CopyTree(const SceneObject& from, Scene* scene, CopyContext& ctx) {
  auto to = std::make_unique<SceneObject>(from.name(), scene);
  ctx.ids[from.Id()] = to->Id();
  to->tag_ = from.tag_;
  to->layer_ = from.layer_;
  to->active_self_ = from.active_self_;
  to->transform_.CopyLocal(from.transform_);
  for (auto& c : from.components_) {
    if (c->destroyed_) continue;
    // A component without a clone function, or whose function gives null, is logged and left out;
    // the rest of the tree is still copied.
    Component* copy = c->clone_ ? c->clone_(*c) : nullptr;
    if (!copy) {
      log::Error("component {} on '{}' cannot be copied; the copy goes without it", c->TypeName(), from.name());
      continue;
    }
    copy->owner_ = to.get();
    ctx.ids[c->Id()] = copy->Id();
    ctx.created_components.push_back(copy->Id());
    to->components_.emplace_back(copy);
  }
  for (auto& child : from.children_) {
    // Children already due to be destroyed would otherwise live on in the copy.
    if (child->destroy_requested_) continue;
    std::unique_ptr<SceneObject> copied = CopyTree(*child, scene, ctx);
    copied->parent_ = to.get();
    to->children_.push_back(std::move(copied));
  }
  return to;
}

// scenes -------------------------------------------------------------------------------

void Runtime::RegisterScene(SceneDefinition definition) {
  for (auto& d : scene_definitions_) {
    // Names are compared exactly here, so two scenes may differ in case alone; a repeated name
    // replaces the earlier definition in its place.
    if (d.name == definition.name) {
      d = std::move(definition);
      return;
    }
  }
  scene_definitions_.push_back(std::move(definition));
}

const SceneDefinition* Runtime::FindSceneDefinition(std::string_view name) const {
  // An exact match wins over one that differs in case, whatever the order of registration.
  for (auto& d : scene_definitions_)
    if (d.name == name) return &d;
  for (auto& d : scene_definitions_)
    if (EqualsIgnoreCase(d.name, name)) return &d;
  return nullptr;
}

void Runtime::LoadScene(std::string_view name) {
  const SceneDefinition* def = FindSceneDefinition(name);
  if (!def) {
    log::Error("scene '{}' is not in the build; load ignored", name);
    return;
  }
  // Only noted here; ApplyPendingLoad does the work at the end of the frame, and a later request
  // replaces this one. An asynchronous load under way is dropped, so its operation does not reach
  // isDone.
  pending_load_ = def;
  pending_async_.reset();
}

void Runtime::LoadScene(int build_index) {
  for (auto& d : scene_definitions_) {
    if (d.build_index == build_index) {
      pending_load_ = &d;
      pending_async_.reset();
      return;
    }
  }
  log::Error("no scene has build index {}; load ignored", build_index);
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  const SceneDefinition* def = FindSceneDefinition(name);
  if (!def) {
    log::Error("scene '{}' is not in the build; asynchronous load ignored", name);
    return op;  // never completes, as an engine's failed load would not
  }
  pending_async_ = op;
  async_pending_definition_ = def;
  async_frames_left_ = std::max(1, async_load_frames_);
  return op;
}

void Runtime::AdvanceAsyncLoad() {
  if (!pending_async_) return;
  // With three load frames the progress goes 0, 0.3, 0.6; on that third pass the scene loads and
  // it becomes 1.
  pending_async_->progress = 0.9f * (1.0f - static_cast<float>(async_frames_left_) / std::max(1, async_load_frames_));
  if (--async_frames_left_ > 0) return;
  // The pending state is cleared before loading, so an asynchronous load requested by the new
  // scene is kept as a fresh one.
  auto op = std::move(pending_async_);
  const SceneDefinition* def = async_pending_definition_;
  async_pending_definition_ = nullptr;
  CarryOutSceneLoad(*def);
  op->progress = 1;
  op->isDone = true;
}

void Runtime::ApplyPendingLoad() {
  if (!pending_load_) return;
  const SceneDefinition* def = pending_load_;
  // Cleared first, so a LoadScene called while this scene loads stays pending for the next frame.
  pending_load_ = nullptr;
  CarryOutSceneLoad(*def);
}

void Runtime::CarryOutSceneLoad(const SceneDefinition& definition) {
  // Systems hear of the unload while the old scene's objects still exist. The persistent scene is
  // left alone.
  for (RuntimeSystem* s : systems_) s->OnSceneUnloading(*active_);
  while (!active_->roots_.empty()) DestroyNow(*active_->roots_.back());
  active_ = std::make_unique<Scene>(definition.name, definition.build_index);
  // With the build in one batch, Awake runs after the whole scene is in place, so it can find
  // objects built later.
  BeginBatch();
  if (definition.build) definition.build(*active_);
  EndBatch();
  log::Debug("scene '{}' loaded", definition.name);
  auto handlers = scene_loaded_handlers_;  // handlers may subscribe or unsubscribe
  for (auto& [token, handler] : handlers) {
    // Skips a handler that an earlier one has just unsubscribed. Those subscribed during the loop
    // wait for the next load.
    bool still = std::any_of(scene_loaded_handlers_.begin(), scene_loaded_handlers_.end(),
                             [&](auto& h) { return h.first == token; });
    if (still) handler(*active_, LoadSceneMode::Single);
  }
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  std::unique_ptr<SceneObject> owned = root->scene_->Detach(root);
  if (!owned) return;
  persistent_->Attach(std::move(owned));
  // Every object in the tree has its own scene pointer, and FreeObject detaches a root through it,
  // so a stale one would search the wrong scene.
  root->ForEachInTree([&](SceneObject& o) { o.scene_ = persistent_.get(); });
}

int Runtime::SubscribeSceneLoaded(SceneLoadedHandler handler) {
  int token = next_handler_token_++;
  scene_loaded_handlers_.emplace_back(token, std::move(handler));
  return token;
}

void Runtime::UnsubscribeSceneLoaded(int token) {
  std::erase_if(scene_loaded_handlers_, [&](auto& h) { return h.first == token; });
}

// finding ------------------------------------------------------------------------------

void Runtime::ForEachObject(const std::function<bool(SceneObject&)>& visit) const {
  // The active scene is searched before the persistent one, so Find prefers its objects when names
  // repeat.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    for (size_t i = 0; i < scene->roots_.size(); ++i)
      if (!VisitTree(*scene->roots_[i], visit)) return;
  }
}

SceneObject* Runtime::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    // Inactive objects are passed over, and the first match ends the walk; without a match the
    // result is null.
    if (o.activeInHierarchy() && !o.IsDestroyed() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && !o.IsDestroyed() && o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  ForEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && !o.IsDestroyed() && o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

// application --------------------------------------------------------------------------

namespace {
template <class Fn>
void ForEachLiveComponent(const Runtime& rt, Fn&& fn) {
  // Ids are gathered before any call because a handler may destroy objects or change the tree. A
  // component disabled by an earlier handler is still called.
  std::vector<ObjectId> ids;
  rt.ForEachObject([&](SceneObject& o) {
    for (auto& c : o.components())
      if (c->IsActiveAndEnabled()) ids.push_back(c->Id());
    return true;
  });
  for (ObjectId id : ids)
    if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id))) fn(*c);
}
}  // namespace

void Runtime::SendApplicationFocus(bool focused) {
  ForEachLiveComponent(*this, [&](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendApplicationPause(bool paused) {
  ForEachLiveComponent(*this, [&](Component& c) { c.OnApplicationPause(paused); });
}

// Only tells the components; stopping the loop is left to the caller.
void Runtime::SendApplicationQuit() {
  ForEachLiveComponent(*this, [&](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace ds
