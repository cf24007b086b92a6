// Level milestones for the attribution service: levels 10, 20 and 30 each track the
// event configured for them; any other level does nothing.
#pragma once

#include <array>
#include <string_view>

class AttributionEvents {
 public:
  struct Milestone {
    int level;
    std::string_view token;
  };
  // The tokens are build configuration (CMake settings DEEPSHAFT_ATTRIBUTION_TOKEN_LEVEL10,
  // _LEVEL20 and _LEVEL30, one 6-character token per milestone from the publisher); the
  // source holds none of them.
  static const std::array<Milestone, 3> kMilestones;

  static void SendMilestone(int level);
};
