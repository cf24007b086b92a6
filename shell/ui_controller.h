// The drilling HUD as the session controller uses it: the depth text, the heat step, the
// broken-drill panel, the run's collected money and the fuel panel.
// The heat and tank gauges, the "too hot" warning, the how-to hints and an end-of-run
// banner (why the run ended, what a tap does) are drawn by RunHud (shell/run_hud.h).
// TODO(hud): the result panel with its claim buttons, the drill glow, the coin
// animation and the map buttons come with the HUD work; until then this is the part the
// drilling core calls, plus a temporary claim so a run can follow a run in the window.
#pragma once

#include <cstdint>

#include "core/end_reason.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/text.h"

namespace ds {
class SceneObject;
}

class UIController : public ds::Component {
 public:
  static inline ds::Ref<UIController> Instance;

  ds::Ref<ds::Text> txtDepth;
  ds::Ref<ds::Text> CurrentCollected;
  ds::Ref<ds::SceneObject> CollectedPanel;
  ds::Ref<ds::SceneObject> pnlFuel;
  ds::Ref<ds::SceneObject> pnlBrokenDrillContinue;
  ds::Ref<ds::SceneObject> txtOilReach;
  int32_t totalEarn = 0;
  bool isCollectPanelVisible = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  void SetHeatIndicators(int32_t value) { heatStep_ = value; }
  int32_t heatStep() const { return heatStep_; }
  void ShowDrillBrokenUI(float totalCollectGold, float depthVal, EndReason reason);
  void AddMoney(int32_t goldValue);
  void UpdateEndUI(float totalCollectGold);
  void ResetCurrentCollected();

  // TODO(hud): stands in for the result panel's plain claim: pays the run's money and
  // starts the next run (or loads the next level after the oil).
  void TemporaryClaim();

 private:
  int32_t heatStep_ = 0;
};
