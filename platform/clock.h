// The local wall clock (date and time without a zone), injectable so the headless host
// and tests can move it: idle earnings and offline earnings read elapsed wall time.
#pragma once

#include <cstdint>

namespace ds {

// Seconds since 1970-01-01 00:00:00 of the *local* calendar (not UTC).
using LocalSeconds = int64_t;

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalSeconds Now() const = 0;
  static LocalClock& Fallback();  // the system clock in local time
};

class SystemLocalClock final : public LocalClock {
 public:
  LocalSeconds Now() const override;
};

// A clock that only moves when told to (scripts: `clock +MINUTES`).
class ManualLocalClock final : public LocalClock {
 public:
  explicit ManualLocalClock(LocalSeconds start) : now_(start) {}
  LocalSeconds Now() const override { return now_; }
  void Set(LocalSeconds now) { now_ = now; }
  void AdvanceSeconds(int64_t seconds) { now_ += seconds; }

 private:
  LocalSeconds now_;
};

}  // namespace ds
