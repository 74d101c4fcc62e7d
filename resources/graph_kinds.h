#pragma once
// The eight graph kinds and, beside each, the commands that belong to it: Draw, Print, Load
// data file and the data editor. The menus, the command dispatch, the print code and the
// renderers take these ids from here; the kinds are in the order of their Draw ids.

#include <array>

#include "resources/command_ids.h"

enum class GraphKind { kArea, kF2D, kXYLine, kPolar, kPie, kLog, kG3D, kBar };

struct GraphKindCommands {
  GraphKind kind;
  int draw;
  int print;
  int load;        // 0: the kind has no data file
  int dataEditor;  // 0: the kind has no data editor
};

inline constexpr std::array<GraphKindCommands, 8> kGraphKinds{{
    {GraphKind::kArea, cmd::kDrawArea, cmd::kPrintArea, cmd::kLoadAreaFile, cmd::kAreaData},
    {GraphKind::kF2D, cmd::kDrawF2D, cmd::kPrintF2D, 0, 0},
    {GraphKind::kXYLine, cmd::kDrawXYLine, cmd::kPrintXYLine, cmd::kLoadXYFile, cmd::kXYData},
    {GraphKind::kPolar, cmd::kDrawPolar, cmd::kPrintPolar, cmd::kLoadPolarFile, cmd::kPolarData},
    {GraphKind::kPie, cmd::kDrawPie, cmd::kPrintPie, cmd::kLoadPieFile, cmd::kPieData},
    {GraphKind::kLog, cmd::kDrawLog, cmd::kPrintLog, cmd::kLoadLogFile, cmd::kLogData},
    {GraphKind::kG3D, cmd::kDrawG3D, cmd::kPrintG3D, 0, 0},
    {GraphKind::kBar, cmd::kDrawBar, cmd::kPrintBar, cmd::kLoadBarFile, cmd::kBarData},
}};

[[nodiscard]] constexpr const GraphKindCommands& CommandsOf(GraphKind kind) {
  return kGraphKinds[static_cast<std::size_t>(kind)];
}
[[nodiscard]] constexpr int DrawId(GraphKind kind) {
  return CommandsOf(kind).draw;
}
[[nodiscard]] constexpr int PrintId(GraphKind kind) {
  return CommandsOf(kind).print;
}

// The kind whose Draw, Print, Load or data-editor command `id` is; nullptr for any other id.
[[nodiscard]] constexpr const GraphKindCommands* KindOfDraw(int id) {
  for (const GraphKindCommands& k : kGraphKinds)
    if (k.draw == id) return &k;
  return nullptr;
}
[[nodiscard]] constexpr const GraphKindCommands* KindOfPrint(int id) {
  for (const GraphKindCommands& k : kGraphKinds)
    if (k.print == id) return &k;
  return nullptr;
}
[[nodiscard]] constexpr const GraphKindCommands* KindOfLoad(int id) {
  for (const GraphKindCommands& k : kGraphKinds)
    if (k.load != 0 && k.load == id) return &k;
  return nullptr;
}
[[nodiscard]] constexpr const GraphKindCommands* KindOfDataEditor(int id) {
  for (const GraphKindCommands& k : kGraphKinds)
    if (k.dataEditor != 0 && k.dataEditor == id) return &k;
  return nullptr;
}

static_assert(
    [] {
      for (std::size_t i = 0; i < kGraphKinds.size(); ++i)
        if (static_cast<std::size_t>(kGraphKinds[i].kind) != i) return false;
      return true;
    }(),
    "kGraphKinds is indexed by GraphKind");
