/*
 * Initializes the analytics service from Awake, through the service locator.
 */
#include "services/analytics_starter.h"

#include "platform/analytics/analytics_service.h"
#include "platform/service.h"

void AnalyticsStarter::Awake() { ds::Service<ds::AnalyticsService>::Get().Initialize(); }
