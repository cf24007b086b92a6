/*
 * Sorts trigger entries by tag: rocks and gold raise the event, while the stop point sets a flag
 * on the controller. Without a controller, neither has any effect.
 */
#include "core/drill_detector.h"

#include "core/game_controller.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

void DrillDetector::Start() {
  // A controller assigned beforehand is kept.
  if (!gameController) gameController = ds::Runtime::Current().FindObjectOfType<GameController>();
}

void DrillDetector::OnTriggerEnter(ds::Collider& other) {
  ds::SceneObject& object = other.gameObject();
  GameController* gc = gameController.Get();
  if ((object.CompareTag("Rock") || object.CompareTag("Gold")) && gc && !gc->isFinished && LayerEntered)
    LayerEntered->Occurred(&object);
  // Independently: the top of the rise counts even while the run is over.
  if (object.CompareTag("StopPoint") && gc) gc->isStopPoint = true;
}
