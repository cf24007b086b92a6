// The window host end to end on SDL's dummy video driver (no display needed): a scene is
// painted, a screenshot holds what was drawn where it was drawn, scripts' frames run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#if DEEPSHAFT_WITH_SDL
#include "platform/render/draw_list.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sdl/window_host.h"

namespace {

using namespace ds;

// Reads back the PNGs the host writes (stored deflate blocks, RGBA, no filters).
bool ReadOwnPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 33) return false;
  auto be32 = [&](size_t at) { return (d[at] << 24) | (d[at + 1] << 16) | (d[at + 2] << 8) | d[at + 3]; };
  w = be32(16);
  h = be32(20);
  std::vector<uint8_t> z;
  for (size_t at = 8; at + 8 <= d.size();) {
    const uint32_t len = be32(at);
    if (std::string(d.begin() + at + 4, d.begin() + at + 8) == "IDAT") z.insert(z.end(), d.begin() + at + 8, d.begin() + at + 8 + len);
    at += 12 + len;
  }
  std::vector<uint8_t> raw;
  for (size_t at = 2; at + 5 <= z.size();) {
    const bool last = z[at] & 1;
    const size_t n = z[at + 1] | (z[at + 2] << 8);
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
    at += 5 + n;
    if (last) break;
  }
  rgba.clear();
  for (int y = 0; y < h; ++y) {
    const size_t row = static_cast<size_t>(y) * (w * 4 + 1) + 1;
    if (row + w * 4 > raw.size()) return false;
    rgba.insert(rgba.end(), raw.begin() + row, raw.begin() + row + w * 4);
  }
  return true;
}

class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver paints in memory without loading any GPU driver (those keep
    // allocations of their own past exit, which the leak checker would report).
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowHostOptions options;
    options.allowOffscreen = true;
    options.softwareRenderer = true;
    options.audio = false;
    options.vsync = false;
    std::string error;
    host = WindowHost::Create(options, error);
    if (!host) GTEST_SKIP() << "SDL cannot open even an offscreen window here: " << error;
  }
  std::unique_ptr<WindowHost> host;
};

TEST_F(WindowHostTest, ScreenshotShowsTheSceneAtTheLogicalSize) {
  Runtime& rt = host->runtime();
  SceneObject* box = rt.ActiveScene()->CreateObject("Box");
  box->transform().SetPosition({-1, 2, 0});  // canvas centre of the box: (174, 288)
  auto* r = box->AddComponent<RectangleRenderer>();
  r->SetColor(Color::Hex(0xe8453b));
  SceneObject* label = rt.ActiveScene()->CreateObject("Label");
  label->transform().SetPosition({0, -2, 0});
  auto* t = label->AddComponent<TextRenderer>();
  t->text = "1250 ft";
  t->fontSize = 0.8f;
  t->SetColor(Color::White());
  host->RunFrames(2);

  const auto path = (std::filesystem::temp_directory_path() / "ds-window-host-test.png").string();
  std::string error;
  ASSERT_TRUE(host->TakeScreenshot(path, error)) << error;
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(ReadOwnPng(path, w, h, px));
  std::filesystem::remove(path);
  ASSERT_EQ(w, 540);
  ASSERT_EQ(h, 960);
  auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; };
  const uint8_t* red = at(174, 288);
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[1], 100);
  const uint8_t* sky = at(500, 20);
  EXPECT_GT(sky[2], 180) << "the background where nothing is drawn";
  // the label's glyphs put white pixels around canvas (270, 672)
  int white = 0;
  for (int y = 640; y < 705; ++y)
    for (int x = 140; x < 400; ++x)
      if (at(x, y)[0] > 240 && at(x, y)[1] > 240 && at(x, y)[2] > 240) ++white;
  EXPECT_GT(white, 200) << "text was drawn";
  EXPECT_FALSE(host->videoDriver().empty());
}

TEST_F(WindowHostTest, ScriptedFramesAdvanceTheGameAndQuitIsHeard) {
  Runtime& rt = host->runtime();
  const uint64_t before = rt.time().fixedStepCount;
  host->RunFrames(60);  // one second of 1/60 s frames
  EXPECT_EQ(rt.time().fixedStepCount - before, 50u);
  host->StepFixed(3);
  EXPECT_EQ(rt.time().fixedStepCount - before, 53u);
  EXPECT_FALSE(host->QuitRequested());
  host->Quit();
  EXPECT_TRUE(host->QuitRequested());
  host->RunUntilQuit();  // returns at once
}

}  // namespace
#endif
