// The social platform's SDK, as far as the game uses it: initialise (completing later) and
// report an app activation. Until a real SDK is wired in, the fallback completes its
// initialisation at once and records the activations.
#pragma once

#include <functional>

namespace ds {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // `on_initialized` runs once the SDK is ready (possibly later, on the main thread).
  virtual void Initialize(std::function<void()> on_initialized) = 0;
  virtual void ActivateApp() = 0;
  static SocialSdk& Fallback();
};

class RecordingSocialSdk final : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> on_initialized) override;
  void ActivateApp() override;
  int initializeCount() const { return initialize_count_; }
  int activationCount() const { return activation_count_; }

 private:
  bool initialized_ = false;
  int initialize_count_ = 0;
  int activation_count_ = 0;
};

}  // namespace ds
