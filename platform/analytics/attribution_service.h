// The attribution service: tracks configured milestone events, each known by a token.
// Until a real SDK is wired in, the fallback records what was tracked and logs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ds {

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void TrackEvent(std::string_view token) = 0;
  static AttributionService& Fallback();
};

class RecordingAttributionService final : public AttributionService {
 public:
  void TrackEvent(std::string_view token) override;
  const std::vector<std::string>& tracked() const { return tracked_; }
  void Clear() { tracked_.clear(); }

 private:
  std::vector<std::string> tracked_;
};

}  // namespace ds
