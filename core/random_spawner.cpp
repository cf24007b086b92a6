/*
 * Instantiates the template's copies once, at start, and moves each to a random spot around this
 * object.
 */
#include "core/random_spawner.h"

#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

void RandomSpawner::Start() {
  if (!templateObject || !mCollider) return;
  ds::Runtime& rt = ds::Runtime::Current();
  const ds::Bounds box = mCollider->bounds();
  const float scale_x = mCollider->transform().lossyScale().x;
  const ds::Vec3 here = transform().position();
  for (int i = 0; i < kCopies; ++i) {
    ds::SceneObject* copy = rt.Instantiate(*templateObject, gameObject().parent());
    copy->SetActive(true);
    // One disc point is stretched per axis, so the copies fall within an ellipse.
    const ds::Vec2 p = ds::Random::Shared().InsideUnitCircle();
    const ds::Vec2 offset = ds::Vec2{p.x * box.Size().x, p.y * box.Size().y} * scale_x;
    // The copy keeps its own depth; only x and y are scattered.
    const float z = copy->transform().position().z;
    copy->transform().SetPosition({here.x + offset.x, here.y + offset.y, z});
  }
}
