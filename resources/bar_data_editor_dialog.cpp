/*
 * Builds the ABOUTBOX4 dialog template in code and registers it under kBarDataDialogName through a
 * namespace-scope ResourceRegistrar. The layout, in dialog units, places a main title and three
 * legend fields at the top, then a header row and ten sample rows kRowStep apart, each with a
 * sample number, three value fields and an item title. Paging, OK and Cancel buttons sit below the
 * rows, with the two count fields under them. All control ids come from the bar_data_dialog
 * helpers.
 */
#include "resources/bar_data_editor_dialog.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterBarDataDialog() {
  win::RegisterDialogResource(kBarDataDialogName, BarDataDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterBarDataDialog);

}  // namespace

win::DialogTemplate BarDataDialogTemplate() {
  using win::ControlKind;
  using namespace bar_data_dialog;
  constexpr std::uint32_t kTab = win::WS_TABSTOP;
  constexpr std::uint32_t kField = kTab | std::uint32_t{win::ES_AUTOHSCROLL};
  // The columns are 62 units apart and 58 wide, leaving a 4-unit gap between them.
  constexpr int kColumnX[kGroups] = {40, 102, 164};
  constexpr int kTitleX = 226;
  constexpr int kFirstRowY = 52;
  constexpr int kRowStep = 14;

  // The caption is left empty; the header notes that the dialog procedure sets it.
  win::DialogTemplate t{"", 10, 10, 300, 236, {}};
  auto& c = t.controls;
  c.push_back({-1, ControlKind::Static, "Main Title:", 6, 8, 52, 10, 0});
  c.push_back({kMainTitle, ControlKind::Edit, "", 62, 6, 226, 12, kField});
  c.push_back({-1, ControlKind::Static, "Legend Titles:", 6, 24, 56, 10, 0});
  for (int g = 0; g < kGroups; ++g)
    c.push_back({kLegendTitle1 + g, ControlKind::Edit, "", 64 + 76 * g, 22, 72, 12, kField});

  c.push_back({-1, ControlKind::Static, "Sample", 6, 40, 30, 10, 0});
  c.push_back({-1, ControlKind::Static, "Group 1", kColumnX[0], 40, 58, 10, 0});
  c.push_back({-1, ControlKind::Static, "Group 2", kColumnX[1], 40, 58, 10, 0});
  c.push_back({-1, ControlKind::Static, "Group 3", kColumnX[2], 40, 58, 10, 0});
  c.push_back({-1, ControlKind::Static, "Item Titles", kTitleX, 40, 68, 10, 0});
  for (int row = 1; row <= kRows; ++row) {
    // Row 1 lies at y 52 and row 10 at 52 + 9 * 14 = 178.
    const int y = kFirstRowY + (row - 1) * kRowStep;
    // The 10-high label sits 1 unit lower so it is centred against the 12-high edits of its row.
    c.push_back({SampleNumberId(row), ControlKind::StaticCenter, "", 6, y + 1, 28, 10, 0});
    for (int g = 1; g <= kGroups; ++g)
      c.push_back({ValueId(row, g), ControlKind::Edit, "", kColumnX[g - 1], y, 58, 12, kField});
    c.push_back({ItemTitleId(row), ControlKind::Edit, "", kTitleX, y, 68, 12, kField});
  }

  // 52 + 10 * 14 + 4 = 196, just below the last row.
  const int buttonsY = kFirstRowY + kRows * kRowStep + 4;
  const char* paging[] = {"Up", "Down", "Pg Up", "Pg Dn"};
  for (int k = 0; k < 4; ++k)
    c.push_back({kUp + k, ControlKind::PushButton, paging[k], 6 + 36 * k, buttonsY, 32, 14, kTab});
  // Ids 1 and 2 are the standard OK and Cancel command ids.
  c.push_back({1, ControlKind::DefPushButton, "OK", 188, buttonsY, 48, 14, kTab});
  c.push_back({2, ControlKind::PushButton, "Cancel", 240, buttonsY, 48, 14, kTab});

  // The counts row lies at y 216; its labels sit 2 units lower to line up with the edits, whose
  // bottom at 228 fits within the height of 236.
  const int countsY = buttonsY + 20;
  c.push_back({-1, ControlKind::Static, "Number of Bar Groups: ", 6, countsY + 2, 90, 10, 0});
  c.push_back({kGroupCount, ControlKind::Edit, "", 98, countsY, 24, 12, kField});
  c.push_back({-1, ControlKind::Static, "Samples per Group:", 140, countsY + 2, 76, 10, 0});
  c.push_back({kSamplesPerGroup, ControlKind::Edit, "", 218, countsY, 24, 12, kField});
  return t;
}
