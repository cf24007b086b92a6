/*
 * Checks how moments are kept as text under store keys and how the time since such a moment is
 * measured. The first two tests call Format and Parse directly, on whole seconds counted from the
 * start of 1970. The others go through an in-memory store and a clock set by hand, both provided
 * as services, so every expected date and span is exact. Reading a span may write the key, but
 * only when it holds no readable date.
 */
#include "economy/prefs_date.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"

namespace {

// Seconds in a day; the cases are built as days since 1970 times this, plus the time of day.
constexpr ds::LocalSeconds kDay = 86400;

TEST(PrefsDate, FormatAndParseRoundTrip) {
  struct Case {
    ds::LocalSeconds moment;
    const char* text;
  };
  // The text is month/day/year on a 24-hour clock. Day 20519 is March 7, 2026, and the added 14 h,
  // 5 min and 9 s give 14:05:09. The moment -1 has to fall back to the last second of the day
  // before, not to a negative time on day 0.
  const Case cases[] = {
      {0, "01/01/1970 00:00:00"},
      {-1, "12/31/1969 23:59:59"},
      {20519 * kDay + 14 * 3600 + 5 * 60 + 9, "03/07/2026 14:05:09"},
      {19782 * kDay + 86399, "02/29/2024 23:59:59"},  // leap day, last second
      {10957 * kDay, "01/01/2000 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prefs_date::Format(c.moment), c.text);
    auto parsed = prefs_date::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.moment) << c.text;
  }
}

TEST(PrefsDate, TextsNotInTheFormAreRejected) {
  // Parsing is strict about zero padding, separators and length, and also about the calendar:
  // February 29 is refused for 2025 but accepted above for 2024.
  for (const char* text : {"", "3/7/2026 14:05:09", "03/07/2026 2:05:09 PM", "2026-03-07 14:05:09",
                           "03/07/2026 14:05:09.5", "02/30/2026 10:00:00", "02/29/2025 10:00:00", "13/01/2026 10:00:00",
                           "00/10/2026 10:00:00", "03/07/2026 24:00:00", "03/07/2026 10:60:00", "03/07/2026 10:00:60",
                           "03-07-2026 10:00:00", "ab/cd/efgh ij:kl:mn", "03/07/0000 10:00:00"})
    EXPECT_FALSE(prefs_date::Parse(text)) << text;
}

class PrefsDateKeys : public ::testing::Test {
 protected:
  ds::MemoryStore store_;
  // Starts at noon on March 7, 2026.
  ds::ManualLocalClock clock_{20519 * kDay + 12 * 3600};
  ds::ScopedService<ds::KeyValueStore> provide_store_{&store_};
  ds::ScopedService<ds::LocalClock> provide_clock_{&clock_};
};

TEST_F(PrefsDateKeys, ElapsedTimeSinceADateKey) {
  // Absent: the current moment is written and there is no elapsed time yet.
  EXPECT_FALSE(prefs_date::ElapsedMinutesSince("Last_Login"));
  EXPECT_EQ(store_.GetString("Last_Login"), "03/07/2026 12:00:00");

  clock_.AdvanceSeconds(90);
  auto minutes = prefs_date::ElapsedMinutesSince("Last_Login");
  ASSERT_TRUE(minutes);
  EXPECT_DOUBLE_EQ(*minutes, 1.5);
  EXPECT_EQ(store_.GetString("Last_Login"), "03/07/2026 12:00:00") << "only the caller writes after paying out";

  clock_.AdvanceSeconds(-3600);  // the player set the clock back
  // 90 - 3600 = -3510 seconds, or -58.5 minutes. The negative span is handed back as it is, with
  // no clamping to zero.
  EXPECT_DOUBLE_EQ(*prefs_date::ElapsedMinutesSince("Last_Login"), -58.5);
  EXPECT_DOUBLE_EQ(*prefs_date::ElapsedSecondsSince("Last_Login"), -3510.0);

  prefs_date::WriteNow("Last_Login");
  // Noon less 3510 seconds is 11:01:30, so the new date overwrites the later one.
  EXPECT_EQ(store_.GetString("Last_Login"), "03/07/2026 11:01:30");
}

TEST_F(PrefsDateKeys, AnUnparsableDateCountsAsAbsentWithADiagnostic) {
  std::vector<std::string> warnings;
  int sink = ds::log::AddSink([&](ds::log::Level level, std::string_view m) {
    if (level >= ds::log::Level::Warn) warnings.emplace_back(m);
  });
  store_.SetString("MapOfflineEarningsDate1", "07.03.2026 12:00:00");  // another culture's form
  EXPECT_FALSE(prefs_date::Read("MapOfflineEarningsDate1"));
  // Still no value after the Read above, so Read itself does not repair the key. Had it written
  // the current moment, this call would return 0 minutes.
  EXPECT_FALSE(prefs_date::ElapsedMinutesSince("MapOfflineEarningsDate1"));
  EXPECT_EQ(store_.GetString("MapOfflineEarningsDate1"), "03/07/2026 12:00:00") << "replaced by a good date";
  ds::log::RemoveSink(sink);
  // Guards the front() call below. The warning has to name the key that held the bad text.
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.front().find("MapOfflineEarningsDate1"), std::string::npos);
}

}  // namespace
