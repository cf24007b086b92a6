// Drawing costs: building the frame's primitives (headless) and painting them with the
// SDL software renderer on the offscreen or dummy video driver, for a UI canvas of 200
// elements and a scene of 1,000 renderers; and the time from process start to the first
// frame shown.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "platform/render/draw_list.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sdl/window_host.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace ds;

void BuildCanvas(Runtime& rt, int elements) {
  SceneObject* canvas = rt.ActiveScene()->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  const char* sprites[] = {"button_green", "coin", "panel", "", "lamp", "gear"};
  for (int i = 0; i < elements; ++i) {
    SceneObject* o = canvas->CreateChild("Element");
    auto* r = o->AddComponent<RectTransform>();
    r->sizeDelta = {120, 48};
    r->SetAnchoredPosition({static_cast<float>((i * 37) % 420 - 210), static_cast<float>((i * 53) % 880 - 440)});
    if (i % 3 == 2) {
      auto* t = o->AddComponent<Text>();
      t->text = "Depth " + std::to_string(i * 13) + " ft";
      t->fontSize = 22;
      t->outline.enabled = true;
    } else {
      auto* img = o->AddComponent<Image>();
      img->sprite = sprites[i % 6];
      if (i % 7 == 0) {
        img->type = ImageType::Filled;
        img->fillMethod = FillMethod::Radial360;
        img->SetFillAmount(0.6f);
      }
    }
  }
}

void BuildScene(Runtime& rt, int renderers) {
  for (int i = 0; i < renderers; ++i) {
    SceneObject* o = rt.ActiveScene()->CreateObject("Piece");
    o->transform().SetPosition({static_cast<float>((i * 31) % 50) * 0.11f - 2.7f, static_cast<float>((i * 17) % 90) * 0.11f - 4.9f, 0});
    switch (i % 5) {
      case 0: o->AddComponent<RectangleRenderer>()->size = {0.4f, 0.3f}; break;
      case 1: o->AddComponent<CircleRenderer>()->radius = 0.15f; break;
      case 2: o->AddComponent<RoundedRectRenderer>()->size = {0.5f, 0.3f}; break;
      case 3: o->AddComponent<SpriteRenderer>()->sprite = i % 2 ? "rock" : "gold_nugget"; break;
      default: {
        auto* p = o->AddComponent<PolygonRenderer>();
        p->points = {{-0.2f, -0.1f}, {0.1f, -0.2f}, {0.25f, 0.1f}, {0, 0.22f}, {-0.2f, 0.1f}};
      }
    }
  }
}

// Building the draw list of a world that `fill` sets up with state.range(0) elements; the
// first build sizes the list, so the loop measures the steady frame.
void MeasureDrawListBuild(benchmark::State& state, void (*fill)(Runtime&, int)) {
  Runtime rt;
  fill(rt, static_cast<int>(state.range(0)));
  DrawList list;
  DrawListBuilder builder;
  CameraView view;
  builder.Build(rt, view, list);
  ds::bench::AllocationScope allocations;
  for (auto _ : state) builder.Build(rt, view, list);
  state.counters["allocs_per_frame"] = ds::bench::AllocationsPerIteration(allocations.Count());
}

void BM_BuildDrawList_UiCanvas(benchmark::State& state) { MeasureDrawListBuild(state, BuildCanvas); }
BENCHMARK(BM_BuildDrawList_UiCanvas)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList_SceneRenderers(benchmark::State& state) { MeasureDrawListBuild(state, BuildScene); }
BENCHMARK(BM_BuildDrawList_SceneRenderers)->Arg(1000)->Unit(benchmark::kMicrosecond);

std::unique_ptr<WindowHost> OffscreenHost(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowHostOptions options;
  options.allowOffscreen = true;
  options.softwareRenderer = true;
  options.audio = false;
  options.vsync = false;
  std::string error;
  auto host = WindowHost::Create(options, error);
  if (!host) state.SkipWithError(("no window host: " + error).c_str());
  return host;
}

void BM_PaintFrame_UiCanvas(benchmark::State& state) {
  auto host = OffscreenHost(state);
  if (!host) return;
  BuildCanvas(host->runtime(), static_cast<int>(state.range(0)));
  host->Draw();  // glyph atlases filled once
  ds::bench::AllocationScope allocations;
  for (auto _ : state) host->Draw();
  state.counters["allocs_per_frame"] = ds::bench::AllocationsPerIteration(allocations.Count());
}
BENCHMARK(BM_PaintFrame_UiCanvas)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PaintFrame_SceneRenderers(benchmark::State& state) {
  auto host = OffscreenHost(state);
  if (!host) return;
  BuildScene(host->runtime(), static_cast<int>(state.range(0)));
  host->Draw();
  ds::bench::AllocationScope allocations;
  for (auto _ : state) host->Draw();
  state.counters["allocs_per_frame"] = ds::bench::AllocationsPerIteration(allocations.Count());
}
BENCHMARK(BM_PaintFrame_SceneRenderers)->Arg(1000)->Unit(benchmark::kMillisecond);

// The game binary sits next to the benchmark binary.
std::string GameBinary() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::path("deepshaft") : self.parent_path() / "deepshaft").string();
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
  const std::string shot = (std::filesystem::temp_directory_path() / ("ds-first-frame-" + std::to_string(getpid()) + ".png")).string();
  // The first frame is written as a screenshot and the game quits; the PNG write (a few
  // milliseconds) is part of the time.
  const std::string command = "SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy '" + GameBinary() +
                              "' --save '" + shot + ".save' --screenshot '" + shot + "' --screenshot-at 0 >/dev/null 2>&1";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const auto end = std::chrono::steady_clock::now();
    if (status != 0) {
      state.SkipWithError("the game did not start (no video driver?)");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  std::filesystem::remove(shot);
  std::filesystem::remove(shot + ".save");
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

#include "content/sound_bank.h"
#include "platform/audio/audio_clip.h"

namespace {

// Every sound is made at start-up; this is its share of the time to the first frame.
void BM_SynthesiseSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    ds::AudioClipRegistry::Shared().Clear();
    ds::InstallSoundBank();
  }
}
BENCHMARK(BM_SynthesiseSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
