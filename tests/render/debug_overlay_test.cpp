// The developer overlay: hidden unless toggled, reports frame figures and the scene,
// and shows the fields of what a click picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/debug_overlay.h"
#include "platform/render/draw_list.h"
#include "platform/render/shape_renderers.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {

using namespace ds;

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(DebugOverlay, HiddenUntilToggledThenShowsFiguresAndThePickedObject) {
  Runtime rt;
  // The scene holds a single rock at the origin, which the default view shows in the middle of the
  // canvas.
  rt.RegisterScene({"GamePlay", 0, [](Scene& s) {
                      SceneObject* rock = s.CreateObject("Rock");
                      rock->SetTag("Obstacle");
                      auto* r = rock->AddComponent<SpriteRenderer>();
                      r->sprite = "rock";
                      r->sortingOrder = 3;
                    }});
  rt.LoadScene("GamePlay");
  // LoadScene only asks for the scene. Applying the load here makes the rock exist before the
  // first frame is recorded.
  rt.ApplyPendingLoad();
  DebugOverlay overlay;
  DrawList list;
  DrawListBuilder builder;
  CameraView view;
  // Sixty frames of 1/60 s make one second, so the average is 1000 / 60 = 16.67 ms and the fixed
  // steps counted equal their rate per second.
  for (int i = 0; i < 60; ++i) {
    rt.Frame(1.0 / 60.0);
    overlay.RecordFrame(1.0 / 60.0, rt);
  }
  // Pick searches the items of a built list, so the list has to be filled before the click.
  builder.Build(rt, view, list);
  const size_t scene_items = list.items.size();
  overlay.AddTo(list, rt);
  EXPECT_EQ(list.items.size(), scene_items) << "nothing is drawn while hidden";

  EXPECT_NEAR(overlay.averageFrameMs(), 16.67, 0.1);
  EXPECT_NEAR(overlay.fixedStepsPerSecond(), 50, 2);

  EXPECT_TRUE(overlay.Pick(list, {270, 480}));  // the rock sits in the middle of the canvas
  // The miss is tried on a copy, so it cannot disturb the rock picked in the real overlay, whose
  // fields are checked below.
  EXPECT_FALSE(DebugOverlay(overlay).Pick(list, {5, 5}));
  overlay.Toggle();
  const std::vector<std::string> lines = overlay.Lines(rt);
  EXPECT_TRUE(HasLine(lines, "scene GamePlay"));
  EXPECT_TRUE(HasLine(lines, "fixed steps ")) << "the rate itself is checked above";
  EXPECT_TRUE(HasLine(lines, "> Rock  [Obstacle]"));
  EXPECT_TRUE(HasLine(lines, "SpriteRenderer"));
  EXPECT_TRUE(HasLine(lines, "sprite: rock"));
  EXPECT_TRUE(HasLine(lines, "sortingOrder: 3"));
  overlay.AddTo(list, rt);
  EXPECT_GT(list.items.size(), scene_items);
  // The last item is drawn last, so the overlay ends up above the scene.
  EXPECT_EQ(list.items.back().layer, DrawLayer::Overlay);
}

}  // namespace
