// Identity for everything that lives in a scene, and handles that cannot dangle.
//
// Every SceneObject and Component registers in one slot table. A `Ref<T>` keeps only
// the slot index and its generation, so once the target is destroyed the handle tests
// as absent instead of pointing at freed memory. Resolving is an index and a compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ds {

struct ObjectId {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Object;

class ObjectRegistry {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Resolve(ObjectId id);
  static size_t LiveCount();
};

// Copying a hierarchy (a template) records every Ref copied into the new objects, so
// that refs pointing inside the template can be pointed at the copy afterwards.
namespace ref_capture {
bool Active();
void Record(ObjectId* id);
// Only the runtime's copy routine opens a capture; it must not nest.
void Begin(std::vector<ObjectId*>* sink);
void End();
}  // namespace ref_capture

class Object {
 public:
  Object() : id_(ObjectRegistry::Register(this)) {}
  Object(const Object&) : id_(ObjectRegistry::Register(this)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { ObjectRegistry::Unregister(id_); }

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
  Ref(const Ref& other) : id_(other.id_) {
    if (ref_capture::Active()) ref_capture::Record(&id_);
  }
  Ref& operator=(const Ref& other) = default;
  Ref& operator=(T* target) {
    id_ = target ? static_cast<const Object*>(target)->Id() : ObjectId{};
    return *this;
  }

  T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(const T* o) const { return Get() == o; }
  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace ds
