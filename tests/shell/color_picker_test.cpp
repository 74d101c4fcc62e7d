// The colour picker run modally against a scripted user: captions and edited fields by command,
// picking by clicks on the grid, OK and Cancel, the delayed painting of the swatches, and the
// repeated picker of the numbered colours.

#include "shell/color_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/png_writer.h"
#include "platform/headless/headless_backend.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/color_picker_dialog.h"
#include "resources/command_ids.h"
#include "shell/command_dispatch.h"
#include "shell/dialog_procedures.h"
#include "document/palette.h"

namespace {

using win::headless::Script;

// The grid's top-left corner in the dialog's client pixels, from the template.
win::POINT GridOrigin() {
  for (const auto& c : ColorPickerDialogTemplate().controls)
    if (c.id == color_picker_dialog::kGrid)
      return {c.x * win::kDialogUnitPixels, c.y * win::kDialogUnitPixels};
  ADD_FAILURE() << "no grid control";
  return {};
}

class ColorPickerTest : public testing::Test {
 protected:
  void SetUp() override {
    win::ClearResources();
    backend_ = &win::UseHeadlessBackend();
    win::RegisterDialogResource(kColorPickerDialogName, ColorPickerDialogTemplate());
    objects_ = gdi::LiveObjectCount();
    contexts_ = gdi::LiveDeviceContextCount();
  }
  void TearDown() override {
    EXPECT_EQ(gdi::LiveObjectCount(), objects_);
    EXPECT_EQ(gdi::LiveDeviceContextCount(), contexts_);
    EXPECT_EQ(win::LiveWindowCount(), 0);
    win::ShutdownBackend();
  }

  Script& script() { return backend_->script(); }

  // Runs the picker modally for `command` and item, the scripted user acting meanwhile; returns
  // how the dialog ended.
  int Run(int command, int item) {
    request_ = DialogRequest{command, item};
    return win::DialogBox("Aboutbox2", win::HWND{}, Procedure());
  }

  // The picker's procedure over doc_, logging each message and when the swatches appeared.
  win::DialogProc Procedure() {
    messages_ = 0;
    log_.clear();
    firstPaintAt_.reset();
    return [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
      dialog_ = h;
      ++messages_;
      log_.push_back(m);
      const win::BOOL result = ColorPickerDialogProc(doc_, picker_, request_, h, m, w, l);
      if (!firstPaintAt_ && GridShowsSwatches()) firstPaintAt_ = messages_;
      return result;
    };
  }

  // A click on the grid at (x, y) in the grid's own client coordinates.
  void ClickGrid(int x, int y) {
    const win::POINT origin = GridOrigin();
    script().ClickDialog({origin.x + x, origin.y + y});
  }

  [[nodiscard]] gdi::PixelBuffer* Control(int id) const {
    return win::ClientBuffer(win::GetDlgItem(dialog_, id));
  }
  [[nodiscard]] gdi::ColorRef PreviewCentre() const {
    const gdi::PixelBuffer* preview = Control(color_picker_dialog::kPreview);
    return preview->Get(preview->Width() / 2, preview->Height() / 2);
  }
  // True when the centre of every cell holds its palette colour.
  [[nodiscard]] bool GridShowsSwatches() const {
    const gdi::PixelBuffer* grid = Control(color_picker_dialog::kGrid);
    if (!grid) return false;
    const int cw = grid->Width() / 8, ch = grid->Height() / 8;
    for (int k = 0; k < 64; ++k)
      if (grid->Get((k % 8) * cw + cw / 2, (k / 8) * ch + ch / 2) !=
          PaletteColor(static_cast<std::int16_t>(k)))
        return false;
    return true;
  }

  GraphDocument doc_;
  ColorPickerState picker_;
  DialogRequest request_;
  win::HWND dialog_;
  int messages_ = 0;
  std::vector<win::UINT> log_;  // every message the procedure saw, in order
  std::optional<int> firstPaintAt_;
  win::headless::HeadlessBackend* backend_ = nullptr;

 private:
  int objects_ = 0;
  int contexts_ = 0;
};

struct FieldCase {
  int command;
  int item;
  std::int16_t barGroups;
  const char* caption;
  PaletteIndex GraphDocument::*field;  // null: a numbered slot
  int slot;
};

// Every colour field of the document, to prove that only the edited one changed.
std::vector<int> ColorFields(const GraphDocument& d) {
  std::vector<int> all(d.colorSlots.begin(), d.colorSlots.end());
  for (int v : {d.backgroundColor, d.paintColor, d.textForegroundColor, d.textBackgroundColor})
    all.push_back(v);
  return all;
}

TEST_F(ColorPickerTest, CaptionShowsCommandAndOkStoresIntoItsField) {
  using G = GraphDocument;
  const FieldCase cases[] = {
      {cmd::kAxisColor, 0, 1, "Axis Color", nullptr, 0},
      {cmd::kBorderColor, 0, 1, "Border Color", nullptr, 0},
      {cmd::kPlotColors, 3, 1, " Select Plot Color #3:", nullptr, 3},
      {cmd::kBackgroundColor, 0, 1, "Background Color", &G::backgroundColor, 0},
      {cmd::kPaintColor, 0, 1, "Paint Color", &G::paintColor, 0},
      {cmd::kFillColors, 10, 1, " Select Fill Color #10:", nullptr, 10},
      {cmd::kPieFillColors, 4, 1, " Slice 4 Fill Color ", nullptr, 4},
      // One bar group: slot 1 whatever item was left behind.
      {cmd::kBarFillColors, 7, 1, "Bar Fill Color", nullptr, 1},
      {cmd::kBarFillColors, 2, 3, "Group 2 Fill Color", nullptr, 2},
      {cmd::kAreaFillColors, 5, 1, " Region 5 Fill Color ", nullptr, 5},
      {cmd::kTextForeground, 0, 1, "Foreground Text Color", &G::textForegroundColor, 0},
      {cmd::kTextBackground, 0, 1, "Background Text Color", &G::textBackgroundColor, 0},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.caption);
    doc_ = GraphDocument{};
    doc_.barGroupCount = c.barGroups;
    for (std::size_t i = 0; i < doc_.colorSlots.size(); ++i)
      doc_.colorSlots[i] = static_cast<PaletteIndex>(20 + i);
    auto field = [&]() -> PaletteIndex& {
      return c.field ? doc_.*c.field : doc_.colorSlots[static_cast<std::size_t>(c.slot)];
    };
    field() = 9;
    std::vector<int> expected = ColorFields(doc_);
    std::string caption;
    PaletteIndex shown = -1;
    script().Do([&] {
      caption = win::GetWindowText(dialog_);
      shown = picker_.picked;
    });
    ClickGrid(6 + 24 * 5, 6 + 24 * 1);  // colour 13
    script().PressButton(win::IDOK);
    Run(c.command, c.item);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(field(), 13);
    field() = 9;  // every other field must be as it was
    EXPECT_EQ(ColorFields(doc_), expected);
    EXPECT_EQ(picker_.picked, 13);
  }
}

TEST_F(ColorPickerTest, OkWithoutClickKeepsTheColour) {
  doc_.colorSlots[0] = 9;
  script().PressButton(win::IDOK);
  EXPECT_EQ(Run(cmd::kAxisColor, 0), win::IDOK);
  EXPECT_EQ(doc_.colorSlots[0], 9);
  EXPECT_EQ(picker_.picked, 9);
}

TEST_F(ColorPickerTest, ClickPicksByFixedCellsAndShowsThePreview) {
  struct Click {
    int x, y;
    int picked;
  };
  const Click clicks[] = {
      {6, 6, 0},     {30, 6, 1},     {6, 30, 8},     {174, 6, 7},
      {6, 174, 56},  {174, 174, 63}, {197, 197, 63},  // last drawn pixels of the last cell
      {29, 29, 0},   {5, 5, 0},                       // divisions truncate toward zero
      {-17, 6, 0},   {-18, 6, 0},  // left of the grid: column 0, then index -1 -> 0
      {198, 6, 8},                 // right of column 7: the next row's first colour
      {198, 174, 0}, {6, 198, 0},  // beyond 63 -> 0
  };
  doc_.colorSlots[0] = 40;
  std::vector<std::pair<int, gdi::ColorRef>> seen;
  for (const Click& c : clicks) {
    ClickGrid(c.x, c.y);
    script().Do([&] { seen.emplace_back(picker_.picked, PreviewCentre()); });
  }
  script().PressButton(win::IDCANCEL);
  Run(cmd::kAxisColor, 0);
  ASSERT_EQ(seen.size(), std::size(clicks));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "click at " << clicks[i].x << ", " << clicks[i].y);
    EXPECT_EQ(seen[i].first, clicks[i].picked);
    EXPECT_EQ(seen[i].second, PaletteColor(static_cast<std::int16_t>(clicks[i].picked)));
  }
}

TEST_F(ColorPickerTest, CancelKeepsTheFieldAndEndsTheRepetition) {
  doc_.colorSlots[2] = 11;
  ClickGrid(30, 30);
  script().PressButton(win::IDCANCEL);
  EXPECT_EQ(Run(cmd::kPlotColors, 2), win::IDCANCEL);
  EXPECT_EQ(doc_.colorSlots[2], 11);
  EXPECT_EQ(picker_.paintDelay, 0);
}

TEST_F(ColorPickerTest, SwatchesAppearWhenTheDialogIsFirstPaintedAndOnlyOnce) {
  bool repainted = true;
  script().Do([&] {
    // Spoil one pixel: a second painting would restore it.
    Control(color_picker_dialog::kGrid)->Set(12, 12, gdi::RGB(1, 2, 3));
    win::InvalidateRect(dialog_, nullptr, true);
    win::UpdateWindow(dialog_);
    for (int i = 0; i < 40; ++i) win::SendMessage(dialog_, win::WM_MOUSEMOVE, 0, 0);
    repainted = Control(color_picker_dialog::kGrid)->Get(12, 12) != gdi::RGB(1, 2, 3);
  });
  script().Do([&] {
    const std::string path = ::testing::TempDir() + "color_picker_grid.png";
    EXPECT_TRUE(gdi::WritePng(*Control(color_picker_dialog::kGrid), path).ok);
  });
  script().PressButton(win::IDOK);
  doc_.colorSlots[0] = 12;
  Run(cmd::kAxisColor, 0);
  ASSERT_TRUE(firstPaintAt_.has_value());
  EXPECT_EQ(log_[static_cast<std::size_t>(*firstPaintAt_ - 1)], win::WM_PAINT);
  EXPECT_EQ(std::count(log_.begin(), log_.begin() + *firstPaintAt_, win::WM_PAINT), 1);
  EXPECT_FALSE(repainted);
}

// A dialog that is never painted still gets its swatches from the 20th message on.
TEST_F(ColorPickerTest, UnpaintedDialogGetsSwatchesAtTheTwentiethMessage) {
  request_ = DialogRequest{cmd::kAxisColor, 0};
  dialog_ = win::CreateDialog(kColorPickerDialogName, win::HWND{}, Procedure());
  ASSERT_TRUE(dialog_);
  for (int i = 0; i < 30; ++i) win::SendMessage(dialog_, win::WM_MOUSEMOVE, 0, 0);
  win::DestroyWindow(dialog_);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), win::WM_PAINT), 0);
  EXPECT_EQ(firstPaintAt_, std::optional<int>(20));
}

// The 8 x 8 cells as drawn: 25 pixels each on the 200-pixel grid, black lines shared by
// neighbours, the preview wholly in the colour under selection inside its black frame.
TEST_F(ColorPickerTest, PaintedGridAndPreview) {
  std::vector<std::string> faults;
  script().Do([&] {
    const gdi::PixelBuffer& grid = *Control(color_picker_dialog::kGrid);
    ASSERT_EQ(grid.Width(), 200);
    for (int k = 0; k < 64; ++k) {
      const int left = (k % 8) * 25, top = (k / 8) * 25;
      const gdi::ColorRef inside = PaletteColor(static_cast<std::int16_t>(k));
      if (grid.Get(left + 1, top + 1) != inside || grid.Get(left + 24, top + 24) != inside)
        faults.push_back("inside of cell " + std::to_string(k));
      if (grid.Get(left, top + 12) != gdi::kBlack || grid.Get(left + 12, top) != gdi::kBlack)
        faults.push_back("border of cell " + std::to_string(k));
    }
    const gdi::PixelBuffer& preview = *Control(color_picker_dialog::kPreview);
    const int w = preview.Width(), h = preview.Height();
    if (preview.Get(0, 0) != gdi::kBlack || preview.Get(w - 1, h - 1) != gdi::kBlack)
      faults.push_back("preview frame");
    if (preview.Get(1, 1) != PaletteColor(50) || preview.Get(w - 2, h - 2) != PaletteColor(50))
      faults.push_back("preview fill");
  });
  script().PressButton(win::IDOK);
  doc_.backgroundColor = 50;
  Run(cmd::kBackgroundColor, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The numbered colours through the program's own command and procedure binding.
TEST_F(ColorPickerTest, CancelAtTheThirdPlotColourEndsTheSequence) {
  WorkingState working;
  const DialogProcedures procs = MakeDialogProcedures(doc_, working);
  const CommandTarget target{doc_, win::HWND{}, procs, working};
  std::vector<std::string> captions;
  auto caption = [&] {
    script().Do([&] { captions.push_back(win::GetWindowText(win::GetActiveWindow())); });
  };
  for (std::size_t i = 0; i < doc_.colorSlots.size(); ++i)
    doc_.colorSlots[i] = static_cast<PaletteIndex>(30 + i);
  caption();
  ClickGrid(30, 6);
  script().PressButton(win::IDOK);
  caption();
  ClickGrid(54, 6);
  script().PressButton(win::IDOK);
  caption();
  ClickGrid(78, 6);
  script().PressButton(win::IDCANCEL);
  CommandDispatch(target, cmd::kPlotColors, win::HWND{}, 0);
  EXPECT_EQ(captions, (std::vector<std::string>{" Select Plot Color #1:", " Select Plot Color #2:",
                                                " Select Plot Color #3:"}));
  EXPECT_EQ(doc_.colorSlots[1], 1);
  EXPECT_EQ(doc_.colorSlots[2], 2);
  for (std::size_t i = 3; i < doc_.colorSlots.size(); ++i) EXPECT_EQ(doc_.colorSlots[i], 30 + i);
  EXPECT_EQ(backend_->StepsLeft(), 0u);
}

}  // namespace
