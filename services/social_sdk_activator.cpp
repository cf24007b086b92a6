#include "services/social_sdk_activator.h"

#include "platform/analytics/social_sdk.h"
#include "platform/runtime.h"
#include "platform/service.h"

void SocialSdkActivator::Awake() {
  // The copy a later scene brings along is already on its way out: one activation per
  // launch, not one per scene load.
  if (gameObject().IsDestroyed()) return;
  ds::Runtime::Current().DontDestroyOnLoad(gameObject());
  Activate();
}

void SocialSdkActivator::OnApplicationPause(bool paused) {
  if (!paused) Activate();
}

void SocialSdkActivator::Activate() {
  ds::SocialSdk& sdk = ds::Service<ds::SocialSdk>::Get();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The completion may come after this component is gone: it reaches the SDK through the
  // locator, not through `this`.
  sdk.Initialize([] { ds::Service<ds::SocialSdk>::Get().ActivateApp(); });
}
