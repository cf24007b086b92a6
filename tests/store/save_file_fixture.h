// A fresh directory per test for save files, removed afterwards, plus a capture of the
// warnings and errors written to the debug log.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"

class SaveFileTest : public ::testing::Test {
 protected:
  // A derived fixture that overrides SetUp must call this first; until then dir_ is empty and
  // nothing is captured.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs apart. Parameterized suite and test names contain
    // slashes, so this can be a nested path, which create_directories can make in one call.
    dir_ = std::filesystem::temp_directory_path() /
           ("deepshaft-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The sink captures `this`, so TearDown must remove it before the fixture is destroyed.
    sink_ = ds::log::AddSink([this](ds::log::Level level, std::string_view message) {
      if (level >= ds::log::Level::Warn) diagnostics_.emplace_back(message);
    });
  }
  void TearDown() override {
    ds::log::RemoveSink(sink_);
    std::filesystem::remove_all(dir_);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory iteration has no specified order, and tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Logged(std::string_view fragment) const {
    for (const auto& d : diagnostics_)
      if (d.find(fragment) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir_;
  std::vector<std::string> diagnostics_;
  int sink_ = 0;
};
