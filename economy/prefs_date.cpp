/*
 * Keeps moments in the store as local date text and measures the time passed since them. Format
 * and Parse both work through a count of days from 1970-01-01 plus the seconds within the day, and
 * Parse reads back what Format writes for years 1 to 9999. Read joins the store lookup to Parse,
 * and the elapsed functions build on Read. A readable date is left as it is, so repeated calls
 * measure from the same moment until WriteNow.
 */
#include "economy/prefs_date.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"

namespace prefs_date {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the very end of a year.
  y -= m <= 2;
  // Division truncates toward zero, so 399 is taken off first to round negative years down: -1
  // gives era -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day within the March-based year: 1 March is 0 and 1 January is (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing, so the last day of a leap year does not spill into
  // the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March, 0 to 11; 10 and 11 are January and February, whose year is raised by one on
  // return.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(int64_t y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the table.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t count, unsigned& out) {
  // Does no bounds check; Parse tests the length first.
  out = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

ds::KeyValueStore& Store() { return ds::Service<ds::KeyValueStore>::Get(); }
ds::LocalSeconds Now() { return ds::Service<ds::LocalClock>::Get().Now(); }

}  // namespace

std::string Format(ds::LocalSeconds moment) {
  // Rounds down before 1970 so that secs stays 0 to 86399: moment -1 gives day -1 and 23:59:59.
  int64_t days = moment >= 0 ? moment / 86400 : (moment - 86399) / 86400;
  int64_t secs = moment - days * 86400;
  Civil c = CivilFromDays(days);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, secs / 3600, (secs / 60) % 60,
                     secs % 60);
}

std::optional<ds::LocalSeconds> Parse(std::string_view text) {
  // "MM/dd/yyyy HH:mm:ss"
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  unsigned month, day, year, hour, minute, second;
  if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  // The month range is tested before DaysInMonth uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

void WriteNow(std::string_view key) { Store().SetString(key, Format(Now())); }

std::optional<ds::LocalSeconds> Read(std::string_view key) {
  // An absent key returns quietly; the warning is kept for text that does not parse.
  if (!Store().HasKey(key)) return std::nullopt;
  std::string text = Store().GetString(key);
  auto moment = Parse(text);
  if (!moment) ds::log::Warn("date key \"{}\" holds \"{}\", which is not a date; treating it as absent", key, text);
  return moment;
}

std::optional<double> ElapsedSecondsSince(std::string_view key) {
  auto stored = Read(key);
  if (!stored) {
    WriteNow(key);
    return std::nullopt;
  }
  return static_cast<double>(Now() - *stored);
}

std::optional<double> ElapsedMinutesSince(std::string_view key) {
  auto seconds = ElapsedSecondsSince(key);
  if (!seconds) return std::nullopt;
  return *seconds / 60.0;
}

}  // namespace prefs_date
