/*
 * Matches a level against a fixed table and tracks the event found there. The build stops if a
 * token is undefined. No record is kept of what was sent, so two calls with level 10 track it
 * twice.
 */
#include "services/attribution_events.h"

#include "platform/analytics/attribution_service.h"
#include "platform/service.h"

#if !defined(DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10) || !defined(DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL20) || \
    !defined(DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL30)
#error "the attribution milestone tokens come from the build settings (see CMakeLists.txt)"
#endif

// Each token must expand to a quoted string: string_view does not own its text, and a literal
// lasts for the whole run.
const std::array<AttributionEvents::Milestone, 3> AttributionEvents::kMilestones{{
    {10, DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10},
    {20, DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL20},
    {30, DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL30},
}};

void AttributionEvents::SendMilestone(int level) {
  for (const Milestone& m : kMilestones)
    if (m.level == level) ds::Service<ds::AttributionService>::Get().TrackEvent(m.token);
}
