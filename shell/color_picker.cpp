#include "shell/color_picker.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/dialog.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "resources/color_picker_dialog.h"
#include "resources/command_ids.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"
#include "document/format_text.h"

namespace {

// The swatches are painted once per dialog: at the dialog's first paint, when it is on the
// screen (the controls keep their pixels from then on), or at the latest when this many
// messages have reached it, counting from 1 at WM_INITDIALOG.
constexpr std::int16_t kPaintAfterMessages = 20;


// The numbered colour slot dialogItem names; none when the number is outside the slots.
PaletteIndex* NumberedSlot(GraphDocument& doc) {
  const int item = doc.dialogItem;
  if (item < 0 || item >= static_cast<int>(doc.colorSlots.size())) return nullptr;
  return &doc.colorSlots[static_cast<std::size_t>(item)];
}

// The colour field the command in displayState edits, or none.
PaletteIndex* EditedField(GraphDocument& doc) {
  switch (doc.displayState) {
    case cmd::kAxisColor:
    case cmd::kBorderColor:
      return &doc.colorSlots[0];
    case cmd::kBackgroundColor:
      return &doc.backgroundColor;
    case cmd::kPaintColor:
      return &doc.paintColor;
    case cmd::kTextForeground:
      return &doc.textForegroundColor;
    case cmd::kTextBackground:
      return &doc.textBackgroundColor;
    case cmd::kPlotColors:
    case cmd::kFillColors:
    case cmd::kPieFillColors:
    case cmd::kBarFillColors:
    case cmd::kAreaFillColors:
      return NumberedSlot(doc);
    default:
      return nullptr;
  }
}

void SetCaption(GraphDocument& doc, win::HWND dialog) {
  const int item = doc.dialogItem;
  std::string_view caption;
  switch (doc.displayState) {
    case cmd::kAxisColor:
      caption = "Axis Color";
      break;
    case cmd::kBorderColor:
      caption = "Border Color";
      break;
    case cmd::kPlotColors:
      caption = FormatScratchText(doc, " Select Plot Color #%d:", item);
      break;
    case cmd::kBackgroundColor:
      caption = "Background Color";
      break;
    case cmd::kPaintColor:
      caption = "Paint Color";
      break;
    case cmd::kFillColors:
      caption = FormatScratchText(doc, " Select Fill Color #%d:", item);
      break;
    case cmd::kPieFillColors:
      caption = FormatScratchText(doc, " Slice %d Fill Color ", item);
      break;
    case cmd::kBarFillColors:
      if (doc.barGroupCount == 1) {
        doc.dialogItem = 1;  // the one bar colour is slot 1
        caption = "Bar Fill Color";
      } else {
        caption = FormatScratchText(doc, "Group %d Fill Color", item);
      }
      break;
    case cmd::kAreaFillColors:
      caption = FormatScratchText(doc, " Region %d Fill Color ", item);
      break;
    case cmd::kTextForeground:
      caption = "Foreground Text Color";
      break;
    case cmd::kTextBackground:
      caption = "Background Text Color";
      break;
    default:
      return;
  }
  win::SetWindowText(dialog, caption);
}

// The control's own background first, then the program's drawing over it.
void Refresh(win::HWND control) {
  win::InvalidateRect(control, nullptr, true);
  win::UpdateWindow(control);
}

void FilledRectangle(gdi::DeviceContext& dc, PaletteIndex color, int left, int top, int right,
                     int bottom) {
  gdi::Brush brush = gdi::CreateSolidBrush(PaletteColor(color));
  gdi::GdiObject previous = gdi::SelectObject(dc, brush);
  gdi::Rectangle(dc, left, top, right, bottom);
  if (previous) gdi::SelectObject(dc, previous);
  gdi::DeleteObject(brush);
}

// The first step for every message: counts the messages while the swatches are still due.
void PaintDelayStep(GraphDocument& doc, win::HWND dialog, win::UINT message) {
  if (doc.pickerPaintDelay == 0) return;
  doc.pickerPaintDelay = static_cast<std::int16_t>(doc.pickerPaintDelay + 1);
  if (doc.pickerPaintDelay != kPaintAfterMessages && message != win::WM_PAINT) return;
  doc.pickerPaintDelay = 0;
  PaintPreview(win::GetDlgItem(dialog, color_picker_dialog::kPreview), doc.pickedColor);
  PaintSwatchGrid(win::GetDlgItem(dialog, color_picker_dialog::kGrid));
}

void Initialize(GraphDocument& doc, win::HWND dialog) {
  doc.pickerPaintDelay = 1;
  SetCaption(doc, dialog);
  if (const PaletteIndex* field = EditedField(doc)) doc.pickedColor = *field;
  win::SetFocus(win::GetDlgItem(dialog, win::IDOK));
}

void PickAtCursor(GraphDocument& doc, win::HWND dialog) {
  const win::HWND grid = win::GetDlgItem(dialog, color_picker_dialog::kGrid);
  const win::POINT at = win::ScreenToClient(grid, win::GetCursorPos());
  doc.pickedColor = PickedColorAt(at.x, at.y);
  PaintPreview(win::GetDlgItem(dialog, color_picker_dialog::kPreview), doc.pickedColor);
}

}  // namespace

void PaintSwatchGrid(win::HWND control) {
  Refresh(control);
  win::WindowDC scope = win::GetDC(control);
  if (!scope.Valid()) return;
  gdi::DeviceContext& dc = scope.dc();
  const gdi::Rect client = win::GetClientRect(control);
  const int cw = RoundHalfDown(std::abs(client.right - client.left) * 0.125);
  const int ch = RoundHalfDown(std::abs(client.bottom - client.top) * 0.125);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Each cell reaches one pixel into the next, so neighbours share their border line.
      FilledRectangle(dc, static_cast<PaletteIndex>(8 * row + column), column * cw, row * ch,
                      (column + 1) * cw + 1, (row + 1) * ch + 1);
    }
  }
}

void PaintPreview(win::HWND control, PaletteIndex color) {
  Refresh(control);
  win::WindowDC scope = win::GetDC(control);
  if (!scope.Valid()) return;
  const gdi::Rect client = win::GetClientRect(control);
  FilledRectangle(scope.dc(), color, client.left, client.top, client.right, client.bottom);
}

PaletteIndex PickedColorAt(int x, int y) {
  // The cells of the hit test are fixed whatever size the swatches were drawn at.
  const int row = (y - 6) / 24;
  const int column = (x - 6) / 24;
  const int index = 8 * row + column;
  return static_cast<PaletteIndex>(index < 0 || index > 63 ? 0 : index);
}

win::BOOL ColorPickerDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                                win::WPARAM wParam, win::LPARAM) {
  PaintDelayStep(doc, dialog, message);
  switch (message) {
    case win::WM_INITDIALOG:
      Initialize(doc, dialog);
      return 0;  // the procedure has set the focus
    case win::WM_LBUTTONDOWN:
      PickAtCursor(doc, dialog);
      return 1;
    case win::WM_COMMAND:
      switch (win::LOWORD(wParam)) {
        case win::IDOK:
          if (PaletteIndex* field = EditedField(doc)) *field = doc.pickedColor;
          win::EndDialog(dialog, 0);
          doc.pickerPaintDelay = 0;
          return 1;
        case win::IDCANCEL:
          doc.dialogItem = -1;  // ends a repeated colour sequence
          doc.pickerPaintDelay = 0;
          win::EndDialog(dialog, 0);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
