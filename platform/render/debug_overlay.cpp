/*
 * Keeps frame statistics over about a second and turns them, with the fields of a picked object,
 * into lines of text over the frame. RecordFrame feeds the averages, Pick stores the id of an
 * object found in a finished draw list, and Lines reads both. AddTo appends to the list, so it has
 * to run after DrawListBuilder::Build, which empties it.
 */
#include "platform/render/debug_overlay.h"

#include <fmt/format.h>

#include "platform/component.h"
#include "platform/inspector.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

namespace {

// Turns each field a component reports into one line. It appends straight to the caller's vector,
// which must outlive it.
class LineInspector : public Inspector {
 public:
  explicit LineInspector(std::vector<std::string>& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}
  void Field(std::string_view name, bool value) override { Add(name, value ? "true" : "false"); }
  void Field(std::string_view name, int64_t value) override { Add(name, std::to_string(value)); }
  void Field(std::string_view name, double value) override { Add(name, fmt::format("{:.3f}", value)); }
  void Field(std::string_view name, std::string_view value) override { Add(name, std::string(value)); }
  void Field(std::string_view name, Vec3 v) override { Add(name, fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z)); }

 private:
  void Add(std::string_view name, const std::string& value) { out_.push_back(fmt::format("{}{}: {}", prefix_, name, value)); }
  std::vector<std::string>& out_;
  std::string prefix_;
};

// The sign of `side` tells on which side of an edge the point lies. Mixed signs mean outside, so
// both windings work, and a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  const bool has_neg = d1 < 0 || d2 < 0 || d3 < 0, has_pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(has_neg && has_pos);
}

std::string PathOf(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

void DebugOverlay::RecordFrame(double real_seconds, Runtime& runtime) {
  const double now = runtime.time().unscaledTime;
  const uint64_t steps = runtime.time().fixedStepCount;
  // Samples older than a second are dropped next, but the last two stay, so frames longer than a
  // second still leave a span to divide by.
  samples_.push_back({now, steps, real_seconds * 1000.0});
  while (samples_.size() > 2 && now - samples_.front().at > 1.0) samples_.pop_front();
  double sum = 0;
  for (const Sample& s : samples_) sum += s.frame_ms;
  average_ms_ = sum / samples_.size();
  const double span = now - samples_.front().at;
  // The step count is a running total, so the rate is a difference: 500 at the oldest sample and
  // 550 one second later give 50. The first frame has no span and gives 0.
  steps_per_second_ = span > 0 ? static_cast<double>(steps - samples_.front().steps) / span : 0;
}

bool DebugOverlay::Pick(const DrawList& list, Vec2 p) {
  // Later items lie over earlier ones, so the search runs backwards and the first hit is the
  // topmost.
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    const DrawItem& item = *it;
    if (item.layer == DrawLayer::Overlay || !item.source) continue;
    bool hit = false;
    if (item.kind == DrawItem::Kind::Text) {
      // Text is hit anywhere in its box, also between the letters.
      hit = item.box.Contains(p);
    } else {
      for (uint32_t i = 0; i + 2 < item.vertexCount && !hit; i += 3) {
        const DrawVertex* v = &list.vertices[item.firstVertex + i];
        hit = InTriangle(p, v[0].position, v[1].position, v[2].position);
      }
    }
    if (hit) {
      picked_ = item.source;
      return true;
    }
  }
  // A miss clears the earlier pick, which brings back the hint in Lines.
  picked_ = {};
  return false;
}

std::vector<std::string> DebugOverlay::Lines(Runtime& runtime) const {
  std::vector<std::string> lines;
  Runtime& rt = runtime;
  lines.push_back(fmt::format("frame {:.1f} ms ({:.0f} fps)", average_ms_, average_ms_ > 0 ? 1000.0 / average_ms_ : 0.0));
  lines.push_back(fmt::format("fixed steps {:.0f}/s  time scale {:.2f}", steps_per_second_, rt.time().timeScale));
  lines.push_back(fmt::format("scene {}", rt.ActiveScene() ? rt.ActiveScene()->name() : std::string("(none)")));
  // The id is resolved anew on each call, so no pointer to the picked object is kept between
  // frames. A null result passes through both casts as null and ends in the hint below.
  const Object* object = ObjectRegistry::Resolve(picked_);
  const auto* component = dynamic_cast<const Component*>(object);
  // The id may name a component or a scene object. For a component its owner is shown, with all
  // the owner's components.
  const SceneObject* picked = component ? &component->gameObject() : dynamic_cast<const SceneObject*>(object);
  if (!picked) {
    lines.push_back("click to inspect");
    return lines;
  }
  lines.push_back(fmt::format("> {}  [{}]{}", PathOf(*picked), picked->tag(), picked->activeInHierarchy() ? "" : " inactive"));
  const Vec3 pos = picked->transform().position();
  lines.push_back(fmt::format("  position ({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z));
  for (const auto& c : picked->components()) {
    lines.push_back(fmt::format("  {}{}", c->TypeName(), c->enabled() ? "" : " (disabled)"));
    LineInspector inspector(lines, "    ");
    c->Inspect(inspector);
  }
  return lines;
}

void DebugOverlay::AddTo(DrawList& out, Runtime& runtime) const {
  if (!visible_) return;
  const std::vector<std::string> lines = Lines(runtime);
  const float line_h = 17, pad = 8;
  // At most 40 lines are drawn, and the box fits them: four lines make it 2 * 8 + 4 * 17 = 84
  // high.
  const size_t shown = std::min<size_t>(lines.size(), 40);
  out.AddBox(DrawLayer::Overlay, {0, 0, out.canvas.x, pad * 2 + line_h * shown}, Color{0, 0, 0, 0.62f});
  for (size_t i = 0; i < shown; ++i) {
    // The three statistics lines are green, the rest white. `t` points into the list's items, so
    // it must be set up before the next AddText.
    DrawItem& t = out.AddText(DrawLayer::Overlay, {}, lines[i], {pad, pad + i * line_h, out.canvas.x - 2 * pad, line_h}, 13,
                              Color::Hex(i < 3 ? 0x9dff9d : 0xffffff));
    t.alignment = TextAlignment::MiddleLeft;
    t.wrap = false;
  }
}

}  // namespace ds
