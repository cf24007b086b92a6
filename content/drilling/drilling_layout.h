// Where things stand in the drilling scene: heights, widths, the rig and the camera.
#pragma once

#include "platform/math.h"

namespace drilling_content {

inline constexpr float kSurfaceY = 0;          // every theme's surface (DrillerStartValue)
inline constexpr float kSegmentWidth = 6;      // one recycled ground segment (MoveDistance)
inline constexpr int kSegments = 4;
inline constexpr float kFirstSegmentX = 6;     // segments at 6, 0, −6, −12: ground on both sides
inline constexpr float kGroundZ = 1;           // ground and obstacles stand behind the drill
inline constexpr float kDrillStartY = 1.6f;    // the drill head in the rig, at the stop point
inline constexpr float kStopPointY = 1.6f;
inline constexpr float kCameraOffsetY = -1.2f; // the camera looks a little ahead of the drill
inline constexpr float kCameraZ = -10;
inline constexpr float kCameraSize = 5;        // half the visible height
inline constexpr float kCleanupOffsetY = 1.4f; // obstacles above this (over the drill) are cleared
inline constexpr ds::Vec3 kOilBaseLocal{-1.15f, 0.42f, -0.3f};  // the pump beside the derrick
inline constexpr int kLevelRecords = 30;
inline constexpr int kHoles = 3;

// settings asset
inline constexpr float kSideStepValue = 0.75f;  // × "side_step_multiplier" (2): 1.5 units
inline constexpr float kSideStepSeconds = 1;
inline constexpr ds::Vec3 kSideStepDirection{-1, 0, 0};
inline constexpr float kLayerSpeedMultiplier = 1;

}  // namespace drilling_content
