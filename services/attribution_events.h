// Level milestones for the attribution service: levels 10, 20 and 30 each track the
// event configured for them; any other level does nothing.
#pragma once

#include <array>
#include <string_view>

// Build configuration: the publisher hands out one 6-character token per milestone.
// A release build passes its own with -DDEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10=\"...\" etc.;
// the ones here are for development builds only.
#ifndef DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10
#define DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10 "dvl010"
#endif
#ifndef DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL20
#define DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL20 "dvl020"
#endif
#ifndef DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL30
#define DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL30 "dvl030"
#endif

class AttributionEvents {
 public:
  struct Milestone {
    int level;
    std::string_view token;
  };
  static constexpr std::array<Milestone, 3> kMilestones{{
      {10, DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10},
      {20, DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL20},
      {30, DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL30},
  }};

  static void SendMilestone(int level);
};
