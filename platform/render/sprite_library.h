// The game's procedural pictures, drawn by code into a unit box (x and y from -0.5 to
// 0.5, y up). Scene content names them on a SpriteRenderer or a UI image; an unknown
// name draws a magenta placeholder and warns once, so a typo is visible, never fatal.
//
// Names: "coin", "coin_stack", "gem", "drill_bit", "drill_head", "rig", "derrick",
// "rock", "rock_small", "gold_nugget", "gold_vein", "oil_drop", "oil_pool", "barrel",
// "lamp", "lamp_off", "lever", "lever_knob", "fuel_can", "pump", "refinery", "truck",
// "tank", "cloud", "sun", "tree", "bush", "hill", "flag", "lock", "star", "star_empty",
// "heart", "arrow", "hand", "check", "cross", "gear", "sound_on", "sound_off",
// "music_on", "music_off", "vibration", "map", "globe", "play", "video", "gift",
// "thermometer", "snowflake", "flame", "wrench", "upgrade_arrow", "panel", "button",
// "button_green", "button_blue", "button_red", "circle", "square", "rounded", "white",
// "soil_chunk", "smoke", "spark", "shine", "shaft".
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/shape_builder.h"

namespace ds {

// Draws `name` into the unit box at the builder's placement, multiplied by `tint`.
// Returns false (after drawing the placeholder) when there is no such sprite.
bool DrawSprite(ShapeBuilder& out, std::string_view name, Color tint);
bool HasSprite(std::string_view name);
std::vector<std::string_view> SpriteNames();

}  // namespace ds
