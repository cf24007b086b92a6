/*
 * Reads an obstacle kind's tuned hardness and scales it by the running game's multiplier.
 */
#include "core/obstacle_info.h"

#include "core/game_controller.h"
#include "platform/remote_config.h"
#include "platform/service.h"

float ObstacleInfo::GetRemoteHardness() const {
  // An empty key skips the remote config service; the default is still multiplied below.
  const float base = HardnessRemoteParameter.empty()
                         ? HardnessRemoteDefault
                         : ds::Service<ds::RemoteConfig>::Get().GetFloat(HardnessRemoteParameter, HardnessRemoteDefault);
  return base * GameController::CurrentInfiniteHardnessMultiplier();
}
