#include "platform/clock.h"

#include <ctime>

namespace ds {

LocalSeconds SystemLocalClock::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // timegm reads the broken-down local time as if it were UTC: local calendar seconds.
  return static_cast<LocalSeconds>(timegm(&local));
}

LocalClock& LocalClock::Fallback() {
  static SystemLocalClock clock;
  return clock;
}

}  // namespace ds
