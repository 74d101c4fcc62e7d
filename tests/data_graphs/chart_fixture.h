#pragma once
// A document, a white client buffer of a known size, solid fill brushes in distinct colours and
// a headless window system (for the error boxes), shared by the chart tests.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/headless/headless_backend.h"
#include "document/fill_brushes.h"
#include "document/graph_document.h"
#include "document/palette.h"
#include "shell/graph_renderers.h"
#include "tests/support/text_stands_at.h"

struct ChartPoint {
  double x, y;
  std::int16_t symbol;
};

class ChartTest : public testing::Test {
 protected:
  static constexpr std::array<PaletteIndex, 10> kSlotColors = {9, 10, 12, 14, 13, 11, 2, 4, 5, 6};

  explicit ChartTest(int width = 640, int height = 480)
      : doc_(std::make_unique<GraphDocument>()),
        pixels_(width, height, PaletteColor(15)),
        dc_(pixels_) {
    win::UseHeadlessBackend();
    ResetDocumentDefaults(*doc_);
    doc_->colorSlots[0] = 0;
    for (int k = 1; k <= 10; ++k) doc_->colorSlots[k] = kSlotColors[k - 1];
    doc_->fillStyle = kFillSolid;
    doc_->backgroundColor = 15;
    gdi::SetBkColor(dc_, PaletteColor(15));
    MakeFillBrushes(*doc_, brushes_);
  }
  ~ChartTest() override { win::ShutdownBackend(); }

  [[nodiscard]] int Width() const { return pixels_.Width(); }
  [[nodiscard]] int Height() const { return pixels_.Height(); }
  [[nodiscard]] gdi::Rect Bounds() const { return pixels_.Bounds(); }
  [[nodiscard]] gdi::ColorRef At(int x, int y) const { return pixels_.At(x, y); }
  [[nodiscard]] static gdi::ColorRef Paper() { return PaletteColor(15); }
  [[nodiscard]] static gdi::ColorRef Border() { return PaletteColor(0); }
  [[nodiscard]] gdi::ColorRef Fill(int k) const { return PaletteColor(doc_->colorSlots[k]); }

  // Draws the graph of `kind` as the paint does: the renderer, then the title and annotations,
  // with what the renderer hands back kept in the document.
  void DrawKind(DisplayState kind) {
    DrawGraphOfKind(*doc_, dc_, Bounds(), brushes_, kind, ScreenColors(*doc_));
  }

  void SetPoints(const std::vector<ChartPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      doc_->xValues[i + 1] = points[i].x;
      doc_->yValues[i + 1] = points[i].y;
      doc_->pointSymbols[i + 1] = points[i].symbol;
    }
    doc_->pointCount = static_cast<std::int16_t>(points.size());
  }

  // The texts of the message boxes shown so far.
  [[nodiscard]] std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : win::headless::Headless().MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  [[nodiscard]] bool AllPaper() const {
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (At(x, y) != Paper()) return false;
    return true;
  }

  [[nodiscard]] bool TextStandsAt(int x, int y, unsigned align, std::string_view text,
                                  gdi::ColorRef color) const {
    return testing_support::TextStandsAt(pixels_, Paper(), x, y, align, text, color);
  }

  std::unique_ptr<GraphDocument> doc_;
  gdi::PixelBuffer pixels_;
  gdi::DeviceContext dc_;
  BrushSet brushes_;
};
