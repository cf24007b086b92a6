// The game's colours, named for what they paint. Flat, bright and readable on a phone:
// ground layers step clearly from sandy to deep umber, rocks are cool grey against the
// warm earth, gold is the only saturated yellow underground, oil is near-black violet.
#pragma once

#include "platform/math.h"

namespace ds::palette {

// sky and surface
inline constexpr Color SkyTop = Color::Hex(0x4fb4f0);
inline constexpr Color SkyHorizon = Color::Hex(0xbfe9ff);
inline constexpr Color Cloud = Color::Hex(0xffffff);
inline constexpr Color Grass = Color::Hex(0x5cc04f);
inline constexpr Color GrassDark = Color::Hex(0x3f9a3a);
inline constexpr Color HillFar = Color::Hex(0x8fd67f);

// ground layers, top to bottom (each clearly different from its neighbours)
inline constexpr Color Topsoil = Color::Hex(0xc98b4f);
inline constexpr Color Clay = Color::Hex(0xb0643a);
inline constexpr Color Sandstone = Color::Hex(0xe0b36a);
inline constexpr Color Loam = Color::Hex(0x8a5a36);
inline constexpr Color Shale = Color::Hex(0x6e5a4e);
inline constexpr Color DeepRock = Color::Hex(0x54403a);
inline constexpr Color Bedrock = Color::Hex(0x3b2d2a);
inline constexpr Color ShaftDark = Color::Hex(0x24180f);
inline constexpr Color LayerEdge = Color::Hex(0x000000, 0.16f);  // thin line between layers

// things in the ground
inline constexpr Color Rock = Color::Hex(0x8c939c);
inline constexpr Color RockLight = Color::Hex(0xb4bac2);
inline constexpr Color Gold = Color::Hex(0xffc21a);
inline constexpr Color GoldLight = Color::Hex(0xffe680);
inline constexpr Color Oil = Color::Hex(0x1d1830);
inline constexpr Color OilSheen = Color::Hex(0x5a4f8a);

// machines
inline constexpr Color RigRed = Color::Hex(0xe8553b);
inline constexpr Color Steel = Color::Hex(0xaab6bf);
inline constexpr Color SteelDark = Color::Hex(0x59636b);
inline constexpr Color HeatGlow = Color::Hex(0xff4a1c);

// interface
inline constexpr Color TextWhite = Color::Hex(0xffffff);
inline constexpr Color TextOutline = Color::Hex(0x2b1a0e, 0.95f);
inline constexpr Color TextShadow = Color::Hex(0x000000, 0.35f);
inline constexpr Color Money = Color::Hex(0xffd84a);
inline constexpr Color ButtonGreen = Color::Hex(0x4cc94a);
inline constexpr Color ButtonOrange = Color::Hex(0xffb31a);
inline constexpr Color ButtonBlue = Color::Hex(0x2f9be8);
inline constexpr Color ButtonRed = Color::Hex(0xe8453b);
inline constexpr Color PanelCream = Color::Hex(0xfff6e5);
inline constexpr Color Dim = Color::Hex(0x000000, 0.55f);  // behind pop-up panels
inline constexpr Color FuelGreen = Color::Hex(0x5fd35a);
inline constexpr Color HeatCold = Color::Hex(0x59c3ff);
inline constexpr Color HeatHot = Color::Hex(0xff3b2f);

}  // namespace ds::palette
