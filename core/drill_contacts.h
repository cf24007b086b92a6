// Trigger boxes for the drilling scene: the drill's detectors learn which layer, rock or
// stop point they have entered.
//
// TODO(rt-scene): a stand-in until the scene layer's 2D/3D colliders and trigger calls
// land. The detectors and the session controller only need "a box entered", the box's
// world bounds and the object it sits on, so swapping in the real colliders touches
// the detectors' entry points and the content, not the rules.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"

// Which physics world a box belongs to: the drill's 2D detector sees layer boxes, its 3D
// detector sees rocks, gold and the stop point. Area boxes only mark a region (the drag
// area, coin spawn areas) and take part in no contacts.
enum class ContactSpace { Physics2D, Physics3D, Area };

class DrillContactBox;

// Told when another box of its space starts to overlap a detecting box on the same object.
class DrillContactListener {
 public:
  virtual ~DrillContactListener() = default;
  virtual void OnContactEnter(DrillContactBox& other) = 0;
};

class DrillContactBox : public ds::Component {
 public:
  // content
  ContactSpace space = ContactSpace::Physics2D;
  ds::Vec3 size{1, 1, 1};  // local units, scaled by the object's world scale
  ds::Vec3 center;         // local offset
  // Detecting boxes (the drill's) look for entries; the others are only found.
  bool detects = false;

  // The box in world space (axis-aligned; the drilling scene does not rotate its ground).
  ds::Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void Inspect(ds::Inspector& out) const override;

 private:
  friend class DrillContactSystem;
  std::vector<ds::ObjectId> touching_;  // boxes overlapping at the last check
};

// Checks the detecting boxes against the others after every fixed step, like trigger
// notifications. Allocation-free once the touching lists have grown to their size.
class DrillContactSystem : public ds::RuntimeSystem {
 public:
  static DrillContactSystem& Current() { return ds::Runtime::Current().System<DrillContactSystem>(); }

  void AfterFixedStep() override;
  void OnSceneUnloading(ds::Scene& scene) override;

  void Add(DrillContactBox& box);
  void Remove(DrillContactBox& box);

 private:
  void Check(DrillContactBox& detector);

  std::vector<ds::Ref<DrillContactBox>> boxes_;
  std::vector<ds::Ref<DrillContactBox>> detectors_;
  std::vector<ds::ObjectId> now_;
  std::vector<ds::ObjectId> entered_;
};
