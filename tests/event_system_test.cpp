/*
 * Drives pointer input through a runtime and checks which UI element or scene object receives it.
 * The Ui helper builds a canvas, elements placed by screen rectangle and, when needed, a camera
 * with tappable objects. Its pointer methods queue input and then run a frame, in which the event
 * system delivers it. Buttons and tappables write to one shared log, so a test reads both who was
 * reached and in what order. Sliders, toggles and dropdowns are checked through their own change
 * events and state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_locator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {

// A scene object that can be tapped, like a pump or a choice item.
class Tappable : public ds::Component, public ds::PointerDownHandler, public ds::PointerClickHandler {
 public:
  // Has to be set before the first tap, because the handlers use it without a check; SceneObjectAt
  // does so.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(ds::PointerEventData&) override { log->push_back("down " + name()); }
  void OnPointerClick(ds::PointerEventData&) override { log->push_back("click " + name()); }
};

// Each test makes its own Ui, so no scene, selection or log carries over. Screen coordinates start
// at the bottom left, with y pointing up.
struct Ui {
  ds::Runtime rt;
  ds::SceneObject* canvas;
  std::vector<std::string> log;

  Ui() {
    canvas = rt.ActiveScene()->CreateObject("Canvas");
    canvas->AddComponent<ds::Canvas>();
  }

  // An element placed by its screen rectangle (the canvas scale is 1 on 540 x 960).
  ds::SceneObject* Element(const char* name, ds::Rect r, ds::SceneObject* parent = nullptr) {
    ds::SceneObject* o = (parent ? parent : canvas)->CreateChild(name);
    auto* rt_ = o->AddComponent<ds::RectTransform>();
    // With anchors and pivot all at the bottom-left corner, the anchored position is the offset
    // from the parent's corner and sizeDelta is the full size.
    rt_->anchorMin = rt_->anchorMax = rt_->pivot = {0, 0};
    rt_->sizeDelta = {r.width, r.height};
    ds::Vec2 origin{};
    if (parent) {
      // The rectangle is given in screen coordinates even for a child, so the parent's corner is
      // taken off: a label at (120, 120) in a button at (100, 100) gets the offset (20, 20).
      ds::Rect p = parent->GetComponent<ds::RectTransform>()->ScreenRect();
      origin = {p.x, p.y};
    }
    rt_->SetAnchoredPosition({r.x - origin.x, r.y - origin.y});
    // Gives the element an area that the pointer can hit, even when it has no handler.
    o->AddComponent<ds::Image>();
    return o;
  }

  ds::Button* MakeButton(const char* name, ds::Rect r) {
    auto* b = Element(name, r)->AddComponent<ds::Button>();
    // The handler keeps the name pointer itself, not a copy of the text, so callers must pass a
    // string that outlives the button, such as a literal.
    b->onClick.Add([this, name] { log.push_back(std::string("onClick ") + name); });
    return b;
  }

  Tappable* SceneObjectAt(const char* name, ds::Vec3 at) {
    // The camera is made once, by the first call; later objects share it.
    if (!ds::Camera::main()) {
      ds::SceneObject* cam = rt.ActiveScene()->CreateObject("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition({0, 0, -10});
      auto* c = cam->AddComponent<ds::Camera>();
      c->orthographic = true;
      // This is half the view height, so 20 units fill 960 px, 48 px per unit, and the world
      // origin lands at (270, 480).
      c->orthographicSize = 10;
    }
    ds::SceneObject* o = rt.ActiveScene()->CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<ds::BoxCollider>()->size = {2, 2, 2};
    auto* t = o->AddComponent<Tappable>();
    t->log = &log;
    return t;
  }

  // Press and release both arrive before a single frame runs, unlike Down followed by Up, which
  // spreads them over two frames.
  void Tap(ds::Vec2 p) {
    rt.input().PointerDown(p);
    rt.input().PointerUp(p);
    rt.RunFrames(1);
  }
  void Down(ds::Vec2 p) {
    rt.input().PointerDown(p);
    rt.RunFrames(1);
  }
  void MoveTo(ds::Vec2 p) {
    rt.input().PointerMove(p);
    rt.RunFrames(1);
  }
  void Up(ds::Vec2 p) {
    rt.input().PointerUp(p);
    rt.RunFrames(1);
  }
};

using Log = std::vector<std::string>;

TEST(EventSystem, ClickGoesToTheTopmostElementOnly) {
  Ui ui;
  ui.MakeButton("under", {100, 100, 200, 100});
  ui.MakeButton("over", {150, 120, 200, 100});  // later sibling: drawn on top
  // The buttons overlap from x 150 to 300 and y 120 to 200, so this point lies in both.
  ui.Down({200, 150});
  ui.Up({200, 150});
  EXPECT_EQ(ui.log, Log{"onClick over"});
  ui.log.clear();
  ui.Tap({110, 110});  // only "under" is there
  EXPECT_EQ(ui.log, Log{"onClick under"});
}

TEST(EventSystem, TheClickedButtonIsSelectedWhileItsHandlersRun) {
  Ui ui;
  ds::Button* area = ui.MakeButton("Area3", {100, 100, 100, 100});
  area->gameObject().SetTag("Area3");
  std::string seen;
  // The selection is read inside the handler, since the tag must already be available there and
  // not just after the click.
  area->onClick.Add([&] { seen = ds::EventSystem::Current().currentSelectedGameObject()->tag(); });
  ui.Tap({150, 150});
  EXPECT_EQ(seen, "Area3");
  ui.Tap({400, 800});  // nothing there
  EXPECT_EQ(ds::EventSystem::Current().currentSelectedGameObject(), nullptr);
}

TEST(EventSystem, AQuickTapIsOneClick) {
  Ui ui;
  ui.MakeButton("Claim", {100, 100, 200, 100});
  ui.Tap({150, 150});
  // Extra frames show that the click is not delivered again.
  ui.rt.RunFrames(3);
  EXPECT_EQ(ui.log, Log{"onClick Claim"});
}

TEST(EventSystem, ReleasingElsewhereCancelsTheClick) {
  Ui ui;
  ds::Button* b = ui.MakeButton("Claim", {100, 100, 200, 100});
  ui.Down({150, 150});
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(b->state(), ds::SelectionState::Pressed);
  // The press stays with the button it began on, but a click also needs the release to be over
  // that button.
  ui.MoveTo({400, 600});
  ui.Up({400, 600});
  EXPECT_TRUE(ui.log.empty());
  EXPECT_FALSE(b->isPressed());
  // Sliding off and back on before releasing still clicks.
  ui.Down({150, 150});
  ui.MoveTo({400, 600});
  ui.MoveTo({160, 150});
  ui.Up({160, 150});
  EXPECT_EQ(ui.log, Log{"onClick Claim"});
}

TEST(EventSystem, NonInteractableButtonsIgnoreThePointerButStillBlock) {
  Ui ui;
  Tappable* pump = ui.SceneObjectAt("OilPump", {0, 0, 0});
  ds::Vec2 pump_screen = *ds::LocateOnScreen(pump->gameObject());
  // Centred on the pump, so a tap that slipped through the disabled button would show up in the
  // log as the pump's.
  ds::Button* b = ui.MakeButton("Rewarded", {pump_screen.x - 50, pump_screen.y - 50, 100, 100});
  b->interactable = false;
  EXPECT_EQ(b->state(), ds::SelectionState::Disabled);
  ui.Tap(pump_screen);
  EXPECT_TRUE(ui.log.empty());
  b->interactable = true;
  ui.Tap(pump_screen);
  EXPECT_EQ(ui.log, Log{"onClick Rewarded"});
}

TEST(EventSystem, UiBlocksTheSceneAndTheSceneGetsTheRest) {
  Ui ui;
  Tappable* pump = ui.SceneObjectAt("OilPump", {0, 0, 0});
  // At 48 px per unit the truck stands at (510, 720), well clear of the panel that covers 60 px to
  // each side of the pump.
  Tappable* truck = ui.SceneObjectAt("Truck", {5, 5, 0});
  ds::Vec2 pump_at = *ds::LocateOnScreen(pump->gameObject());
  ds::Vec2 truck_at = *ds::LocateOnScreen(truck->gameObject());
  // A plain panel (no handlers) over the pump.
  ui.Element("pnlOilPump", {pump_at.x - 60, pump_at.y - 60, 120, 120});

  ui.Tap(pump_at);
  EXPECT_TRUE(ui.log.empty());
  ui.rt.input().PointerMove(pump_at);
  EXPECT_TRUE(ds::EventSystem::Current().IsPointerOverUI());

  ui.Tap(truck_at);
  EXPECT_EQ(ui.log, (Log{"down Truck", "click Truck"}));
  EXPECT_FALSE(ds::EventSystem::Current().IsPointerOverUI());

  // A raycast lists everything under the point, front to back, so the pump is still found here
  // even though the panel keeps taps away from it.
  auto results = ds::EventSystem::Current().RaycastAll(pump_at);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].isUI);
  EXPECT_GT(results[0].depth, results[1].depth);
  EXPECT_EQ(results[1].gameObject, &pump->gameObject());
}

TEST(EventSystem, LabelsPassThePressToTheirButton) {
  Ui ui;
  ds::Button* b = ui.MakeButton("btnUpgrade", {100, 100, 200, 100});
  // The label is a child with its own hit area but no pointer handler, so the press that lands on
  // it has to climb to the parent button.
  ds::SceneObject* label = ui.Element("txtPrice", {120, 120, 100, 40}, &b->gameObject());
  label->AddComponent<ds::Text>()->text = "100";
  ui.Tap({130, 130});
  EXPECT_EQ(ui.log, Log{"onClick btnUpgrade"});
}

TEST(EventSystem, SliderFollowsPressAndDrag) {
  Ui ui;
  ds::SceneObject* slider_object = ui.Element("Slider", {100, 100, 200, 20});
  ds::SceneObject* area = ui.Element("Fill Area", {100, 100, 200, 20}, slider_object);
  ds::SceneObject* fill = ui.Element("Fill", {100, 100, 0, 20}, area);
  auto* slider = slider_object->AddComponent<ds::Slider>();
  auto* fill_rect = fill->GetComponent<ds::RectTransform>();
  fill_rect->SetAnchoredPosition({0, 0});
  // The fill starts with no width and spans the full height of its area, so the width measured
  // below is due to the slider alone.
  fill_rect->sizeDelta = {0, 0};
  fill_rect->anchorMin = {0, 0};
  fill_rect->anchorMax = {0, 1};
  slider->fillRect = fill_rect;
  std::vector<float> changes;
  slider->onValueChanged.Add([&](float v) { changes.push_back(v); });

  ui.Down({150, 110});
  // x 150 is 50 px into a 200 px slider: 50 / 200 = 0.25, and the fill is 50 px wide.
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(fill_rect->ScreenRect().width, 50, 1e-3f);
  ui.MoveTo({250, 300});  // far off the slider vertically: only x counts
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // Beyond the right end the value stops at the maximum.
  ui.MoveTo({900, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  ui.Up({900, 110});
  // The release at the same spot changes nothing, so it adds no fourth event.
  EXPECT_EQ(changes.size(), 3u);

  slider->wholeNumbers = true;
  slider->maxValue = 10;
  slider->direction = ds::SliderDirection::RightToLeft;
  ui.Tap({150, 110});  // a quarter from the left is three quarters from the right
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to 8

  slider->interactable = false;
  // Right to left, x 290 would be close to the minimum, so a value still at 8 proves that the tap
  // was ignored.
  ui.Tap({290, 110});
  EXPECT_FLOAT_EQ(slider->value(), 8);
}

TEST(EventSystem, ToggleAndDropdown) {
  Ui ui;
  auto* toggle = ui.Element("Vibration", {10, 10, 50, 50})->AddComponent<ds::Toggle>();
  std::vector<bool> flips;
  toggle->onValueChanged.Add([&](bool on) { flips.push_back(on); });
  ui.Tap({20, 20});
  ui.Tap({20, 20});
  // The toggle starts switched on, so the first tap reports false.
  EXPECT_EQ(flips, (std::vector<bool>{false, true}));

  // Lies directly below the dropdown, at y 300 to 500, where the list will open over it.
  ui.MakeButton("behind", {100, 300, 300, 200});
  auto* dd = ui.Element("LanguageDropdown", {100, 500, 300, 50})->AddComponent<ds::Dropdown>();
  dd->AddOptions({"English", "Turkish", "German"});
  std::vector<int> chosen;
  dd->onValueChanged.Add([&](int v) { chosen.push_back(v); });
  ui.Tap({200, 520});
  ASSERT_TRUE(dd->isExpanded());
  EXPECT_TRUE(ds::EventSystem::Current().IsPointerOverUI());
  // The list opens downwards: option 2 sits two rows below the first.
  ds::Rect german = dd->OptionScreenRect(2);
  // Rows are 50 px high and start under the dropdown's lower edge at y 500, so the third row has
  // its bottom at 350.
  EXPECT_NEAR(german.y, 500 - 150, 1e-3f);
  ui.Tap({200, german.y + 10});  // over the button behind, but the open list takes it
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_TRUE(ui.log.empty());
  // Open again and tap outside: closes without choosing and without clicking behind.
  ui.Tap({200, 520});
  // Below the last row, which ends at y 350, but still inside the button behind. Closing the list
  // uses up the tap, so that button stays silent.
  ui.Tap({390, 310});
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_TRUE(ui.log.empty());
}

// Destroys its own object when clicked, as a one-shot reward button might.
class SelfDestroying : public ds::Component, public ds::PointerClickHandler, public ds::PointerUpHandler {
 public:
  int ups = 0, clicks = 0;
  void OnPointerUp(ds::PointerEventData&) override { ++ups; }
  void OnPointerClick(ds::PointerEventData&) override {
    ++clicks;
    // The object and this component are gone as soon as the call returns, while the event is still
    // being delivered. Nothing may touch a member after it.
    ds::Runtime::Current().DestroyImmediate(&gameObject());
  }
};

TEST(EventSystem, AHandlerMayDestroyItsObject) {
  Ui ui;
  auto* once = ui.Element("once", {0, 0, 100, 100})->AddComponent<SelfDestroying>();
  ui.Down({50, 50});
  // The last read of this pointer; after the release below it no longer points to a live
  // component.
  EXPECT_EQ(once->ups, 0);
  ui.Up({50, 50});  // pointer-up, then the click that destroys it
  EXPECT_EQ(ds::Runtime::Current().Find("once"), nullptr);
  // Taps the empty spot, so a leftover reference to the destroyed object would be used here.
  ui.Tap({50, 50});
  SUCCEED();
}

TEST(ScreenLocator, FindsUiAndSceneObjects) {
  Ui ui;
  ds::Button* b = ui.MakeButton("btnClaim", {100, 200, 100, 50});
  ds::Vec2 at = *ds::LocateOnScreen(b->gameObject());
  // The centre of the rectangle: 100 + 100 / 2 and 200 + 50 / 2.
  EXPECT_NEAR(at.x, 150, 1e-3f);
  EXPECT_NEAR(at.y, 225, 1e-3f);
  // An inactive object has no place on the screen, so the result is empty.
  b->gameObject().SetActive(false);
  EXPECT_FALSE(ds::LocateOnScreen(b->gameObject()));

  Tappable* pump = ui.SceneObjectAt("OilPump", {2, -1, 0});  // 48 px per unit on this camera
  ds::Vec2 p = *ds::LocateOnScreen(pump->gameObject());
  EXPECT_NEAR(p.x, 270 + 96, 1e-2f);
  EXPECT_NEAR(p.y, 480 - 48, 1e-2f);
  // The camera stands at z -10 and looks towards larger z, so -20 is at its back.
  pump->transform().SetPosition({0, 0, -20});  // behind the camera
  EXPECT_FALSE(ds::LocateOnScreen(pump->gameObject()));
}

}  // namespace

namespace {

// A full-screen tutorial overlay with a hole over the highlighted button.
class OverlayWithHole : public ds::Image {
 public:
  ds::Rect hole;
  // A point in the hole counts as a miss for the overlay, so the search goes on to what lies
  // beneath; elsewhere the image takes the press.
  bool HitTest(ds::Vec2 screen) const override { return !hole.Contains(screen) && ds::Image::HitTest(screen); }
};

TEST(EventSystem, AnOverlayMayLetPressesThroughItsHole) {
  Ui ui;
  ui.MakeButton("BtnCollectGold", {100, 100, 100, 100});
  ui.MakeButton("btnSettings", {300, 100, 100, 100});
  ds::SceneObject* overlay = ui.canvas->CreateChild("pnlBlock");
  overlay->AddComponent<ds::RectTransform>()->StretchToParent();
  // The hole matches the first button's rectangle exactly and leaves the second one covered.
  overlay->AddComponent<OverlayWithHole>()->hole = {100, 100, 100, 100};
  ui.Tap({150, 150});
  ui.Tap({350, 150});
  EXPECT_EQ(ui.log, Log{"onClick BtnCollectGold"});
}

}  // namespace

namespace {

TEST(EventSystem, ALongDropdownListScrollsWhenDragged) {
  Ui ui;
  auto* dd = ui.Element("ddDrillHead", {100, 500, 300, 50})->AddComponent<ds::Dropdown>();
  std::vector<std::string> names;
  for (int i = 1; i <= 33; ++i) names.push_back("Drill " + std::to_string(i));
  dd->AddOptions(names);
  std::vector<int> chosen;
  dd->onValueChanged.Add([&](int v) { chosen.push_back(v); });

  ui.Tap({200, 520});
  ASSERT_TRUE(dd->isExpanded());
  // 500 / 50 = 10 of the 33 options fit.
  EXPECT_EQ(dd->visibleOptionCount(), 10);  // 500 px of room below, 50 px rows
  EXPECT_TRUE(dd->IsOptionVisible(9));
  EXPECT_FALSE(dd->IsOptionVisible(10));
  EXPECT_LT(dd->OptionScreenRect(20).x, -1000);  // out of view: off the screen

  // Push the list up by three rows: the release after a drag chooses nothing.
  ui.Down({200, 300});
  // The drag covers 450 - 300 = 150 px, which is three rows of 50, so the first visible index goes
  // from 0 to 3. Upward movement brings later options into view.
  ui.MoveTo({200, 380});
  ui.MoveTo({200, 450});
  ui.Up({200, 450});
  EXPECT_TRUE(dd->isExpanded());
  EXPECT_EQ(dd->firstVisibleOption(), 3);
  EXPECT_TRUE(chosen.empty());

  // The top row spans y 450 to 500. Its index is 3, while the names count from 1.
  ui.Tap({200, 480});  // the top row now shows "Drill 4"
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(chosen, std::vector<int>{3});

  // Opening again puts the chosen option in view; scrolling stops at the ends.
  ui.Tap({200, 520});
  EXPECT_TRUE(dd->IsOptionVisible(3));
  dd->ScrollRows(100);
  // 33 options less the 10 visible ones leave 23 as the last possible first row, however far the
  // scroll asks to go.
  EXPECT_EQ(dd->firstVisibleOption(), 23);
  dd->ScrollRows(-100);
  EXPECT_EQ(dd->firstVisibleOption(), 0);
}

}  // namespace
