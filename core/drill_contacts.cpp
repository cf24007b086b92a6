/*
 * Finds overlaps by testing every active detector against the boxes of its space after each fixed
 * step, and reports only the new ones. Boxes join one of two lists when enabled and leave it when
 * disabled. Each detector remembers the ids it touched last time, so an entry is reported once
 * until the overlap ends.
 */
#include "core/drill_contacts.h"

#include <algorithm>
#include <cmath>

#include "platform/inspector.h"
#include "platform/scene_object.h"

ds::Bounds DrillContactBox::bounds() const {
  const ds::Transform& t = transform();
  const ds::Vec3 scale = t.lossyScale();
  const ds::Vec3 world_center = t.TransformPoint(center);
  // The absolute value keeps the extents positive on a mirrored object: size 2 at scale -3 gives a
  // half extent of 3.
  const ds::Vec3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                      std::fabs(size.z * scale.z) * 0.5f};
  return {world_center, half};
}

void DrillContactBox::OnEnable() {
  if (space != ContactSpace::Area) DrillContactSystem::Current().Add(*this);
}
void DrillContactBox::OnDisable() {
  // Forgetting the touched boxes makes a detector that is enabled again report whatever it still
  // overlaps as new.
  touching_.clear();
  if (ds::Runtime::HasCurrent()) DrillContactSystem::Current().Remove(*this);
}

void DrillContactBox::Inspect(ds::Inspector& out) const {
  out.Field("space", space == ContactSpace::Physics2D ? "2D" : space == ContactSpace::Physics3D ? "3D" : "area");
  out.Field("detects", detects);
  out.Field("touching", static_cast<int>(touching_.size()));
}

void DrillContactSystem::Add(DrillContactBox& box) {
  // The flag picks the list here and in Remove, so it must not change while the box is registered,
  // or Remove searches the wrong list.
  auto& list = box.detects ? detectors_ : boxes_;
  list.emplace_back(&box);
}

void DrillContactSystem::Remove(DrillContactBox& box) {
  auto& list = box.detects ? detectors_ : boxes_;
  for (auto& ref : list)
    if (ref.Get() == &box) ref = nullptr;  // swept at the next check, never mid-walk
}

void DrillContactSystem::OnSceneUnloading(ds::Scene&) {
  boxes_.clear();
  detectors_.clear();
}

void DrillContactSystem::AfterFixedStep() {
  auto dead = [](const ds::Ref<DrillContactBox>& r) { return !r; };
  boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), dead), boxes_.end());
  detectors_.erase(std::remove_if(detectors_.begin(), detectors_.end(), dead), detectors_.end());
  // Walks by index because a listener may enable another detector, and the append could invalidate
  // iterators.
  for (size_t i = 0; i < detectors_.size(); ++i)
    if (DrillContactBox* d = detectors_[i].Get(); d && d->IsActiveAndEnabled()) Check(*d);
}

void DrillContactSystem::Check(DrillContactBox& detector) {
  const ds::Bounds mine = detector.bounds();
  now_.clear();
  entered_.clear();
  for (const auto& ref : boxes_) {
    DrillContactBox* other = ref.Get();
    if (!other || other->space != detector.space || !other->IsActiveAndEnabled()) continue;
    if (&other->gameObject() == &detector.gameObject()) continue;
    if (!mine.Intersects2D(other->bounds())) continue;
    now_.push_back(other->Id());
    if (std::find(detector.touching_.begin(), detector.touching_.end(), other->Id()) == detector.touching_.end())
      entered_.push_back(other->Id());
  }
  // Stored before any listener runs, so if one disables this detector, the list it clears is not
  // filled again.
  detector.touching_.assign(now_.begin(), now_.end());
  // Tell the listeners after the walk: an entry may destroy or disable boxes.
  for (ds::ObjectId id : entered_) {
    // Looks the id up again because an earlier listener may have destroyed the box.
    auto* other = static_cast<DrillContactBox*>(ds::ObjectRegistry::Resolve(id));
    if (!other) continue;
    for (const auto& c : detector.gameObject().components())
      if (auto* listener = dynamic_cast<DrillContactListener*>(c.get())) listener->OnContactEnter(*other);
  }
}
