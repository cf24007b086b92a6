// What the save file adds to the store semantics: values survive the process, a killed
// process loses nothing, a damaged file is kept aside, and the file stays plain SQLite.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/player_services.h"
#include "platform/store/save_database.h"
#include "platform/store/sqlite_store.h"
#include "tests/store/save_file_fixture.h"

namespace {

using SaveFile = SaveFileTest;

// Binary mode and a stream copy keep every byte, zeros included, so damaged files can be compared
// exactly.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs `child` in a forked process that then kills itself with SIGKILL: no destructors,
// no atexit, no chance to flush anything.
void RunAndKill(const std::function<void()>& child) {
  // The child is a copy of the test process, so a failed expectation inside it would not reach the
  // parent's results. It must never return into the test runner either, hence the _exit behind the
  // kill.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    child();
    kill(getpid(), SIGKILL);
    _exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Checks how the child ended. One that crashed or exited by itself fails here instead of passing
  // for a killed one.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(SaveFile, ValuesSurviveClosingAndReopening) {
  const std::string path = PathOf("save.db");
  {
    // The inner block closes the store at its end, so the second open has to get its values from
    // the file.
    auto store = ds::OpenPlayerStore(path);
    store->SetInt("LastPlayedLevelNo", 12);
    store->SetFloat("UserMoney", 1234.5f);
    store->SetString("MapOfflineEarningsDate1", "03/07/2026 14:05:09");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = ds::OpenPlayerStore(path);
  EXPECT_EQ(store->GetInt("LastPlayedLevelNo", 1), 12);
  EXPECT_EQ(store->GetFloat("UserMoney", 0), 1234.5f);
  EXPECT_EQ(store->GetString("MapOfflineEarningsDate1"), "03/07/2026 14:05:09");
  EXPECT_FALSE(store->HasKey("gone"));

  store->DeleteAll();
  // Closes the store so that the next open shows the clearing reached the file, not just the open
  // object.
  store.reset();
  EXPECT_TRUE(ds::OpenPlayerStore(path)->Entries().empty());
}

TEST_F(SaveFile, ASetIsKeptWhenTheProcessIsKilledRightAfterIt) {
  const std::string path = PathOf("save.db");
  RunAndKill([&] {
    auto store = ds::OpenPlayerStore(path);
    store->SetInt("session_count", 41);
    store->SetFloat("UserMoney", 99.25f);
    store->SetString("RateResult", "Later");
  });
  auto store = ds::OpenPlayerStore(path);
  EXPECT_EQ(store->GetInt("session_count", 0), 41);
  EXPECT_EQ(store->GetFloat("UserMoney", 0), 99.25f);
  EXPECT_EQ(store->GetString("RateResult", "NoAction"), "Later");
}

TEST_F(SaveFile, AFileThatIsNotADatabaseIsMovedAsideAndTheGameStartsEmpty) {
  const std::string path = PathOf("save.db");
  const std::string garbage = "this is not a database, just bytes \x01\x02\x03 and more bytes";
  WriteAll(path, garbage);

  auto store = ds::OpenPlayerStore(path);
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("LastPlayedLevelNo", 2);  // the fresh file works
  EXPECT_EQ(store->GetInt("LastPlayedLevelNo", 1), 2);

  // Found by prefix, because the rest of the name is chosen when the file is moved.
  std::string aside;
  for (const auto& name : FilesInDir())
    if (name.rfind("save.db.damaged-", 0) == 0) aside = name;
  ASSERT_FALSE(aside.empty()) << "the damaged file must be kept";
  EXPECT_EQ(ReadAll(PathOf(aside)), garbage) << "kept byte for byte";
  EXPECT_TRUE(Logged("save.db"));

  // The replacement must be a lasting save file too: the 2 set above has to survive a close and
  // reopen.
  store.reset();
  EXPECT_EQ(ds::OpenPlayerStore(path)->GetInt("LastPlayedLevelNo", 1), 2);
}

TEST_F(SaveFile, ADatabaseWithDamagedPagesIsMovedAside) {
  const std::string path = PathOf("save.db");
  {
    auto store = ds::OpenPlayerStore(path);
    // 400 values of 200 characters make about 80,000 bytes, enough to fill many pages behind the
    // first.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
  }
  // Read after the block has closed the store, since SQLite may hold recent pages in a write-ahead
  // log until the last connection closes.
  std::string bytes = ReadAll(path);
  // Four pages of 4096 bytes. The loop below starts at offset 4096 and changes every seventh byte,
  // so a smaller file would leave it little to damage. The intact first page still identifies the
  // file as SQLite, so the damage has to be noticed further in.
  ASSERT_GT(bytes.size(), 16384u);
  // Keep the header page, scribble over the b-tree pages behind it.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
  WriteAll(path, bytes);

  auto services = ds::PlayerServices::Open(path);
  EXPECT_TRUE(services->store().Entries().empty());
  int aside = 0;
  // A write-ahead log may be moved aside under the same prefix. Names containing -wal are left out
  // so that one damaged database counts once.
  for (const auto& name : FilesInDir()) aside += name.rfind("save.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos;
  EXPECT_EQ(aside, 1);
}

TEST_F(SaveFile, SomeoneElsesDatabaseIsMovedAside) {
  const std::string path = PathOf("save.db");
  // A valid SQLite file whose prefs table has other columns.
  if (std::system(("sqlite3 '" + path + "' 'CREATE TABLE prefs(name TEXT, data BLOB)' >/dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "sqlite3 CLI not available";
  auto store = ds::OpenPlayerStore(path);
  // Works only if the store now has a table with its own columns, since the foreign prefs table
  // has no key, type or value column.
  store->SetInt("a", 1);
  bool moved = false;
  for (const auto& name : FilesInDir()) moved |= name.rfind("save.db.damaged-", 0) == 0;
  EXPECT_TRUE(moved);
  EXPECT_EQ(store->GetInt("a", 0), 1);
}

TEST_F(SaveFile, TheSqliteCliReadsThePlayersKeys) {
  const std::string path = PathOf("save.db");
  // The store stays open while the command-line tool reads, so each set must already be visible to
  // another process.
  auto store = ds::OpenPlayerStore(path);
  store->SetInt("LastPlayedLevelNo", 3);
  store->SetFloat("UserMoney", 10.5f);
  store->SetString("RateResult", "Rated");

  FILE* cli = popen(("sqlite3 -separator '|' '" + path + "' 'SELECT key, type, value FROM prefs ORDER BY key' 2>&1").c_str(), "r");
  ASSERT_NE(cli, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, cli)) out += buf;
  int rc = pclose(cli);
  // The shell reports a missing program with a non-zero status and a "not found" message, which
  // 2>&1 brings into the output. Other failures go on to the comparison below, which prints the
  // output.
  if (rc != 0 && out.find("not found") != std::string::npos) GTEST_SKIP() << "sqlite3 CLI not available";
  EXPECT_EQ(out, "LastPlayedLevelNo|int|3\nRateResult|text|Rated\nUserMoney|float|10.5\n");
}

TEST_F(SaveFile, ClearingThePlayersKeysKeepsTuningAndTheOutbox) {
  const std::string path = PathOf("save.db");
  {
    // Writes a player key, a tuning value and an event to one save file, clears the player keys,
    // then reopens the file to see what is left.
    auto services = ds::PlayerServices::Open(path);
    services->store().SetInt("LastPlayedLevelNo", 5);
    services->remote().SetValue("maximum_drill_speed", "2");
    services->events().LogEvent("dig_started", 5);
    services->store().DeleteAll();
  }
  auto services = ds::PlayerServices::Open(path);
  EXPECT_FALSE(services->store().HasKey("LastPlayedLevelNo"));
  // The value was stored as the text "2" and is read as a float. The default is 1, so 2 can only
  // come from the kept value.
  EXPECT_FLOAT_EQ(services->remote().GetFloat("maximum_drill_speed", 1), 2.0f);
  ASSERT_EQ(services->events().Outbox().size(), 1u);
  for (const auto& e : services->store().Entries()) EXPECT_NE(e.key, "maximum_drill_speed") << "tuning is not a player key";
}

TEST_F(SaveFile, DefaultPathFollowsTheUsersDataDirectory) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  // Copied before the variables are changed, because setenv and unsetenv may invalidate the
  // pointers getenv returned.
  std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(ds::DefaultSavePath(), "/data/xdg/deepshaft/save.db");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ds::DefaultSavePath(), "/home/player/.local/share/deepshaft/save.db");

  // The environment belongs to the whole process, so later tests would see these paths.
  // XDG_DATA_HOME is already unset here and needs restoring only if it had a value; HOME was
  // overwritten and needs both branches.
  if (old_xdg) setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  if (old_home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
}

TEST_F(SaveFile, APathThatIsADirectoryIsLeftAloneAndTheSessionRunsFromMemory) {
  const std::string path = PathOf("folder");
  std::filesystem::create_directories(path + "/inside");
  auto store = ds::OpenPlayerStore(path);
  store->SetInt("LastPlayedLevelNo", 2);
  EXPECT_EQ(store->GetInt("LastPlayedLevelNo", 1), 2);
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside")) << "never renamed or touched";
  // An exact match: no renamed copy and no new save file may appear beside the folder.
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"folder"});
  EXPECT_TRUE(Logged("memory"));
}

TEST_F(SaveFile, AReadOnlyFileIsLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  const std::string path = PathOf("save.db");
  // The temporary store closes at the end of this statement, so the permissions change on a file
  // nobody holds open.
  ds::OpenPlayerStore(path)->SetInt("LastPlayedLevelNo", 8);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  auto store = ds::OpenPlayerStore(path);
  store->SetInt("LastPlayedLevelNo", 9);  // kept in memory for this session
  EXPECT_EQ(store->GetInt("LastPlayedLevelNo", 1), 9);
  // Closed while the file is still read-only, so closing gets no chance to write the 9 after all.
  store.reset();
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The 8 from before the file became read-only is still there, so the session's 9 never reached
  // it.
  EXPECT_EQ(ds::OpenPlayerStore(path)->GetInt("LastPlayedLevelNo", 1), 8);
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"save.db"});
}

TEST_F(SaveFile, MissingDirectoriesAreCreated) {
  const std::string path = PathOf("nested/deeper/save.db");
  // Neither `nested` nor `deeper` exists yet. The temporary store closes at once, so the next line
  // reads the value from the file.
  ds::OpenPlayerStore(path)->SetInt("a", 1);
  EXPECT_EQ(ds::OpenPlayerStore(path)->GetInt("a", 0), 1);
}

}  // namespace
