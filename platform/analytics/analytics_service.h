// The analytics service (started once per scene that holds an AnalyticsStarter). Until a
// real SDK is wired in, the fallback counts the starts and logs them.
#pragma once

namespace ds {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Initialize() = 0;
  static AnalyticsService& Fallback();
};

class RecordingAnalyticsService final : public AnalyticsService {
 public:
  void Initialize() override;
  int initializeCount() const { return initialize_count_; }

 private:
  int initialize_count_ = 0;
};

}  // namespace ds
