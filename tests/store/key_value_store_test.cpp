// The store semantics the game relies on, checked on both the in-memory store and the
// SQLite store (which must behave identically while open).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/store/save_file_fixture.h"

namespace {

// One store implementation to run the suite on. `make` gets a path inside the test's directory;
// the in-memory kind ignores it.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<ds::KeyValueStore>(const std::string& path)> make;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class StoreSemantics : public SaveFileTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    // The base SetUp has to run first, since PathOf builds on the directory it creates. The store
    // lives until the fixture object is destroyed, which is after TearDown has removed that
    // directory.
    store_ = GetParam().make(PathOf("save.db"));
  }
  std::unique_ptr<ds::KeyValueStore> store_;
};

TEST_P(StoreSemantics, AbsentKeysGiveTheCallersDefaultAndStayAbsent) {
  ds::KeyValueStore& s = *store_;
  EXPECT_EQ(s.GetInt("PrefsDrill", 0), 0);
  EXPECT_EQ(s.GetInt("PrefsDrill", 1), 1);  // another reader, another default
  EXPECT_FLOAT_EQ(s.GetFloat("UserMoney", 0.5f), 0.5f);
  EXPECT_EQ(s.GetString("RateResult", "NoAction"), "NoAction");
  EXPECT_EQ(s.GetString("StarPoint"), "");
  EXPECT_FALSE(s.HasKey("PrefsDrill"));
  EXPECT_FALSE(s.HasKey("UserMoney"));
  EXPECT_FALSE(s.HasKey("RateResult"));
  // Shows that the reads above did not write their defaults into the store.
  EXPECT_TRUE(s.Entries().empty());
}

TEST_P(StoreSemantics, ValuesOfEachTypeReadBackExactly) {
  ds::KeyValueStore& s = *store_;
  s.SetInt("min", INT32_MIN);
  s.SetInt("max", INT32_MAX);
  s.SetFloat("UserMoney", 12345.67f);
  s.SetFloat("tiny", 1e-30f);
  s.SetString("RateResult", "Rated");
  // The quote would end an SQL string literal early if the value were pasted into a statement, so
  // this reads back whole only when the store treats it as data.
  s.SetString("hostile", "x'); DROP TABLE prefs; --");
  // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
  // and the "f" of "ft" is one.
  s.SetString("unicode", "d\xC3\xBC" "ft \xE2\x9B\xBD");
  s.SetString("empty", "");

  EXPECT_EQ(s.GetInt("min", 0), INT32_MIN);
  EXPECT_EQ(s.GetInt("max", 0), INT32_MAX);
  // EXPECT_EQ rather than EXPECT_FLOAT_EQ, which tolerates a few units in the last place. A store
  // that kept six significant digits would return 12345.7 and fail here.
  EXPECT_EQ(s.GetFloat("UserMoney", 0), 12345.67f);
  EXPECT_EQ(s.GetFloat("tiny", 0), 1e-30f);
  EXPECT_EQ(s.GetString("RateResult", "NoAction"), "Rated");
  EXPECT_EQ(s.GetString("hostile"), "x'); DROP TABLE prefs; --");
  EXPECT_EQ(s.GetString("unicode"), "d\xC3\xBC" "ft \xE2\x9B\xBD");
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "default"), "");  // present but empty is not absent
}

TEST_P(StoreSemantics, AReadOfAnotherTypeGivesTheDefaultWithOneDiagnostic) {
  ds::KeyValueStore& s = *store_;
  s.SetInt("PrefsDrill", 5);
  EXPECT_EQ(s.GetString("PrefsDrill", "none"), "none");
  EXPECT_FLOAT_EQ(s.GetFloat("PrefsDrill", 2.0f), 2.0f);
  EXPECT_EQ(s.GetString("PrefsDrill", "none"), "none");
  EXPECT_EQ(s.GetInt("PrefsDrill", 0), 5);  // the stored value is untouched
  // Three mismatched reads came before this, two as string and one as float, yet a single message
  // may name the key. The matching GetInt must add none.
  EXPECT_EQ(std::count_if(diagnostics_.begin(), diagnostics_.end(),
                          [](const std::string& d) { return d.find("PrefsDrill") != std::string::npos; }),
            1);
  // A set of another type replaces the value and its type.
  s.SetString("PrefsDrill", "five");
  // The text is not converted to a number, and the old 5 is gone, so the caller's -1 comes back.
  EXPECT_EQ(s.GetInt("PrefsDrill", -1), -1);
  EXPECT_EQ(s.GetString("PrefsDrill"), "five");
}

TEST_P(StoreSemantics, DeleteKeyAndDeleteAll) {
  ds::KeyValueStore& s = *store_;
  s.SetInt("LastPlayedLevelNo", 7);
  s.SetFloat("UserMoney", 300);
  s.SetString("LastSelectedRefineryArea", "Area2");
  s.DeleteKey("LastPlayedLevelNo");
  EXPECT_FALSE(s.HasKey("LastPlayedLevelNo"));
  EXPECT_EQ(s.GetInt("LastPlayedLevelNo", 1), 1);
  EXPECT_TRUE(s.HasKey("UserMoney"));

  s.DeleteAll();
  EXPECT_EQ(s.GetFloat("UserMoney", 0), 0.0f);
  EXPECT_EQ(s.GetString("LastSelectedRefineryArea", "Area1"), "Area1");
  EXPECT_TRUE(s.Entries().empty());
  // DeleteAll empties the store but must not close it or drop what later writes need.
  s.SetInt("session_count", 1);  // still usable afterwards
  EXPECT_EQ(s.GetInt("session_count", 0), 1);
}

TEST_P(StoreSemantics, EntriesListEveryKeyWithTypeAndValueSorted) {
  ds::KeyValueStore& s = *store_;
  // Set in the order b, a, c so that insertion order cannot pass for sorted order.
  s.SetString("b", "text value");
  s.SetInt("a", 42);
  s.SetFloat("c", 2.5f);
  auto entries = s.Entries();
  // Fatal on a wrong count, because the lines below index the entries directly.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].type, "int");
  EXPECT_EQ(entries[0].value, "42");
  EXPECT_EQ(entries[1].type, "text");
  EXPECT_EQ(entries[1].value, "text value");
  EXPECT_EQ(entries[2].type, "float");
  // Values are listed as text, and a float comes without padding zeros: 2.5f gives "2.5".
  EXPECT_EQ(entries[2].value, "2.5");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreSemantics,
    ::testing::Values(StoreKind{"Memory", [](const std::string&) { return std::make_unique<ds::MemoryStore>(); }},
                      StoreKind{"Sqlite", [](const std::string& path) { return ds::OpenPlayerStore(path); }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
