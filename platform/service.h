// A tiny service locator. Each service interface provides a `static T& Fallback()`
// (a null or in-memory implementation), so game code can always call Service<T>::Get()
// and the headless host, the window host and tests install what they need.
#pragma once

namespace ds {

template <class T>
class Service {
 public:
  static T& Get() {
    T* s = Slot();
    return s ? *s : T::Fallback();
  }
  static bool IsProvided() { return Slot() != nullptr; }
  // Not owned: the host keeps the service alive while it is provided.
  static void Provide(T* service) { Slot() = service; }

 private:
  static T*& Slot() {
    static T* slot = nullptr;
    return slot;
  }
};

// Installs a service for a scope and restores the previous one afterwards.
template <class T>
class ScopedService {
 public:
  explicit ScopedService(T* service) : previous_(Service<T>::IsProvided() ? &Service<T>::Get() : nullptr) {
    Service<T>::Provide(service);
  }
  ~ScopedService() { Service<T>::Provide(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  T* previous_;
};

}  // namespace ds
