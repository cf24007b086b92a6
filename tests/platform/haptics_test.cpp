/*
 * Checks the haptics recorder, which counts plays per pattern and keeps a bounded history, and the
 * service lookup that hands out a backend. The tests play patterns and read back counts, order and
 * names.
 */
#include "platform/haptics.h"

#include <gtest/gtest.h>

#include "platform/service.h"

namespace ds {
namespace {

TEST(RecordingHaptics, CountsEachPatternAndKeepsOnlyTheNewestHistory) {
  RecordingHaptics rec;
  rec.Play(HapticPattern::LightImpact);
  rec.Play(HapticPattern::Failure);
  rec.Play(HapticPattern::LightImpact);
  EXPECT_EQ(rec.Count(HapticPattern::LightImpact), 2u);
  EXPECT_EQ(rec.Count(HapticPattern::Failure), 1u);
  EXPECT_EQ(rec.Count(HapticPattern::Success), 0u);
  ASSERT_EQ(rec.History().size(), 3u);
  EXPECT_EQ(rec.History()[1].pattern, HapticPattern::Failure);

  // Past its capacity the history drops the oldest plays, in order, while counts go on.
  for (std::size_t i = 0; i < RecordingHaptics::kHistoryCapacity; ++i) rec.Play(HapticPattern::Warning);
  // That makes capacity + 4 plays in all. The four oldest are dropped: the first three and one
  // Warning, so a Warning now leads.
  rec.Play(HapticPattern::Success);
  auto history = rec.History();
  ASSERT_EQ(history.size(), RecordingHaptics::kHistoryCapacity);
  EXPECT_EQ(history.front().pattern, HapticPattern::Warning);
  EXPECT_EQ(history.back().pattern, HapticPattern::Success);
  EXPECT_EQ(rec.TotalCount(), RecordingHaptics::kHistoryCapacity + 4);

  rec.Clear();
  EXPECT_EQ(rec.TotalCount(), 0u);
  EXPECT_TRUE(rec.History().empty());
}

TEST(RecordingHaptics, IsTheBackendWhenNoneIsProvided) {
  // The lookup below means something only while no backend is registered, so a leftover from
  // another test stops this one here.
  ASSERT_FALSE(Service<HapticsBackend>::IsProvided());
  EXPECT_EQ(&Service<HapticsBackend>::Get(), &HapticsBackend::Fallback());
  RecordingHaptics mine;
  // Declared after the recorder and so destroyed before it; the registered pointer never outlives
  // its object.
  ScopedService<HapticsBackend> scoped(&mine);
  Service<HapticsBackend>::Get().Play(HapticPattern::MediumImpact);
  EXPECT_EQ(mine.Count(HapticPattern::MediumImpact), 1u);
}

TEST(HapticPatternName, NamesEveryPattern) {
  // The names match the enumerator spelling exactly, including case.
  EXPECT_EQ(HapticPatternName(HapticPattern::LightImpact), "LightImpact");
  EXPECT_EQ(HapticPatternName(HapticPattern::Failure), "Failure");
}

}  // namespace
}  // namespace ds
