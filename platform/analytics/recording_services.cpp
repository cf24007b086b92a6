// The recording stand-ins for the attribution, analytics and social SDKs.
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/attribution_service.h"
#include "platform/analytics/social_sdk.h"
#include "platform/log.h"

namespace ds {

void RecordingAttributionService::TrackEvent(std::string_view token) {
  tracked_.emplace_back(token);
  // Tokens are the publisher's configuration: the log shows only their last two characters.
  std::string_view tail = token.size() > 2 ? token.substr(token.size() - 2) : std::string_view();
  log::Info("attribution: tracked event ****{}", tail);
}

AttributionService& AttributionService::Fallback() {
  static RecordingAttributionService service;
  return service;
}

void RecordingAnalyticsService::Initialize() {
  ++initialize_count_;
  log::Info("analytics service initialised");
}

AnalyticsService& AnalyticsService::Fallback() {
  static RecordingAnalyticsService service;
  return service;
}

void RecordingSocialSdk::Initialize(std::function<void()> on_initialized) {
  ++initialize_count_;
  initialized_ = true;
  log::Info("social sdk initialised");
  if (on_initialized) on_initialized();
}

void RecordingSocialSdk::ActivateApp() {
  ++activation_count_;
  log::Info("social sdk: app activation reported");
}

SocialSdk& SocialSdk::Fallback() {
  static RecordingSocialSdk sdk;
  return sdk;
}

}  // namespace ds
