#pragma once
// The settings the configuration file keeps between runs, and nothing else: colours, fill
// style and patterns, the pie radius, the option switches and the print choices. The reader and
// writer of that file see only this record.

#include <array>
#include <cstdint>

#include "resources/command_ids.h"

using PaletteIndex = std::int16_t;

// Fill style commands kept in fillStyle.
constexpr std::int16_t kFillSolid = cmd::kSolidFill;
constexpr std::int16_t kFillHatch = cmd::kHatchFill;
constexpr std::int16_t kFillMonoPattern = cmd::kPatternFill;

// G-3D accuracy commands kept in g3dAccuracy.
constexpr std::int16_t kAccuracyLow = cmd::kAccuracyLow;
constexpr std::int16_t kAccuracyMedium = cmd::kAccuracyMedium;
constexpr std::int16_t kAccuracyHigh = cmd::kAccuracyHigh;

// Switches are on only when exactly 1.
struct SavedSettings {
  std::array<PaletteIndex, 11> colorSlots{};  // 0 = axis/border, 1..10 = plot and fill colours
  std::int16_t fillStyle = 0;
  std::array<std::int16_t, 11> fillPatterns{};  // 1..10
  double pieRadius = 5.0;
  PaletteIndex backgroundColor = 0;
  PaletteIndex textForegroundColor = 1;
  PaletteIndex textBackgroundColor = 15;
  std::int16_t style3D = 1;
  std::int16_t connectLines = 1;
  std::int16_t showSymbols = 1;
  std::int16_t showGrid = 1;
  std::int16_t autoScaling = 1;
  std::int16_t bandColoring = 1;
  std::int16_t g3dAccuracy = kAccuracyMedium;
  std::int16_t printArea = 2;
  std::int16_t printType = 4;
  std::int16_t printMono = 1;
  std::int16_t showPercentages = 1;
  std::int16_t paintMode = 0;
};
