#include "services/attribution_events.h"

#include "platform/analytics/attribution_service.h"
#include "platform/service.h"

void AttributionEvents::SendMilestone(int level) {
  for (const Milestone& m : kMilestones)
    if (m.level == level) ds::Service<ds::AttributionService>::Get().TrackEvent(m.token);
}
