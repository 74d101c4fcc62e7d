// Each graph kind printed directly to a PDF page (the pdf driver, A4 at 300 dpi inside its
// margins), as the program prints it after drawing it in a 640 x 480 window: the page is
// rasterised and its layout checked: the drawing spreads over the page's width, the title
// is centred over it and stands clear of it (no frame, axis or label runs into its rows), and
// a note placed in the middle of the window prints on the drawing.
// With VORTELIN_KEEP_TEST_FILES set the pages stay in the temporary folder named on output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_renderer.h"
#include "app/render_document.h"
#include "app/render_job.h"
#include "document/fixed_text.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/qt/qt_print_drivers.h"
#include "platform/vector/gui_session.h"
#include "printing/print_band.h"
#include "resources/graph_kinds.h"
#include "shell/print_dispatch.h"
#include "tests/support/picture_compare.h"

namespace {

namespace fs = std::filesystem;
using picture_testing::Quoted;
using picture_testing::RunCommand;

const std::string kExamples = std::string(VORTELIN_SOURCE_DIR) + "/examples/";
constexpr int kDpi = 50;  // the rasterised page: 1 px = 0.5 mm
constexpr int kTitleClearance = 4;  // 2 mm of white between the title and the drawing

struct Kind {
  const char* name;
  std::vector<std::string> args;
  double widthShare = 0.5;  // of the sheet, at least
  bool titleOverMiddle = true;
};

const Kind kKinds[] = {
    {"f2d", {"--expr", "sin(x)*3", "--expr", "x^2+y^2-25"}},
    // The surface is computed on at most 1024 pixels (87 mm) and spans 80 % of them.
    {"g3d", {"--graph", "g3d", "--expr", "sin(x)*cos(y)"}, 0.33},
    {"xy", {"--data", kExamples + "XYLINE.DAT"}},
    // The scale stands left of the circle, which the title is centred over.
    {"polar", {"--data", kExamples + "POLAR.DAT"}, 0.5, false},
    {"log", {"--data", kExamples + "LOG.DAT"}},
    {"area", {"--data", kExamples + "AREA.DAT", "--fill", "hatch"}},
    {"bar", {"--data", kExamples + "BAR3.DAT", "--fill", "pattern"}},
    {"pie", {"--data", kExamples + "PIE.DAT"}},
};

// A box on the rasterised page, in its pixels (right and bottom exclusive).
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] bool Empty() const { return right <= left || bottom <= top; }
};

// Where `pdftotext -bbox` puts the words of `text` (their union), at kDpi.
Box TextBox(const fs::path& pdf, const std::string& text) {
  const std::string html = RunCommand("pdftotext -bbox " + Quoted(pdf) + " - 2>&1");
  Box box{1 << 20, 1 << 20, 0, 0};
  std::string words = text + " ";
  for (std::size_t end = words.find(' '); end != std::string::npos; end = words.find(' ')) {
    const std::string word = words.substr(0, end);
    words.erase(0, end + 1);
    const std::size_t at = html.find(">" + word + "</word>");
    if (at == std::string::npos) return Box{};
    const std::size_t start = html.rfind("<word ", at);
    const auto number = [&](const char* key) {
      const std::size_t k = html.find(key, start);
      return std::stod(html.substr(k + std::strlen(key))) * kDpi / 72.0;
    };
    box.left = std::min(box.left, static_cast<int>(number("xMin=\"")));
    box.top = std::min(box.top, static_cast<int>(number("yMin=\"")));
    box.right = std::max(box.right, static_cast<int>(number("xMax=\"")) + 1);
    box.bottom = std::max(box.bottom, static_cast<int>(number("yMax=\"")) + 1);
  }
  return box;
}

bool Inked(const gdi::PixelBuffer& page, int x, int y) {
  const gdi::ColorRef c = page.At(x, y);
  return gdi::GetRValue(c) + gdi::GetGValue(c) + gdi::GetBValue(c) < 3 * 200;
}

// Whether anything is inked in rows top..bottom outside the columns left..right.
bool InkBeside(const gdi::PixelBuffer& page, int top, int bottom, int left, int right) {
  for (int y = std::max(0, top); y < std::min(bottom, page.Height()); ++y)
    for (int x = 0; x < page.Width(); ++x)
      if ((x < left || x >= right) && Inked(page, x, y)) return true;
  return false;
}

bool Inside(const Box& box, int x, int y) {
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// The box of everything inked below `top`, between `left` and `right`, but for `except`.
Box InkBelow(const gdi::PixelBuffer& page, int top, int left, int right, const Box& except) {
  Box box{page.Width(), page.Height(), 0, 0};
  for (int y = top; y < page.Height(); ++y)
    for (int x = std::max(0, left); x < std::min(right, page.Width()); ++x)
      if (Inked(page, x, y) && !Inside(except, x, y)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

TEST(DirectPages, EachKindSpreadsOverThePageClearOfItsTitle) {
  vector_output::GuiSession gui;
  const fs::path dir = fs::temp_directory_path() / "vortelin-direct-pages";
  fs::remove_all(dir);
  fs::create_directories(dir);
  win::SetProfilePath(dir / "win.ini");
  const auto document = std::make_unique<GraphDocument>();
  GraphDocument& doc = *document;
  BatchRenderer renderer(doc);
  StandardInput input;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::vector<std::string> args = kind.args;
    args.insert(args.end(), {"--title", "Printed Page", "-o", "unused.png"});
    const ParsedCommandLine parsed = ParseRenderArguments(args);
    ASSERT_EQ(parsed.usageError, "");
    const PreparedDocument prepared = PrepareDocument(doc, parsed.job, input);
    ASSERT_EQ(prepared.error, "");
    ASSERT_EQ(renderer.Draw(gdi::Size{640, 480}, prepared.graph), "");
    // A note placed in the middle of the window's drawing.
    StoreText(doc.annotations[1].text, "Marked");
    doc.annotations[1].x = 320;
    doc.annotations[1].y = 240;
    doc.annotationCount = 1;

    // The print as the program makes it (printing/print_commands.cpp).
    const fs::path pdf = dir / (std::string(kind.name) + ".pdf");
    {
      win::PrinterDC printer(win::qt::MakeQtPrintDriver("pdf", "PDF", pdf.string()));
      ASSERT_GT(printer.StartDoc("VORTELIN Print"), 0);
      doc.printType = kPrintDirect;
      doc.printMono = 0;
      doc.printClientWidth = 640;
      doc.printClientHeight = 480;
      doc.printPhase = 2;
      PrintDispatch(doc, printer.Dc(), printer.Dc().Target().Bounds(),
                    static_cast<DisplayState>(KindOfDraw(prepared.graph)->print));
      doc.printPhase = 1;
      ASSERT_GT(printer.NewFrame(), 0);
      ASSERT_GT(printer.EndDoc(), 0);
    }
    const auto page = picture_testing::RasterisePdf(pdf, kDpi);
    ASSERT_TRUE(page);

    const Box title = TextBox(pdf, "Printed Page");
    ASSERT_FALSE(title.Empty()) << RunCommand("pdftotext " + Quoted(pdf) + " - 2>&1");
    const Box note = TextBox(pdf, "Marked");
    ASSERT_FALSE(note.Empty());
    const Box drawing = InkBelow(*page, title.bottom, 0, page->Width(), note);
    const Box underTitle = InkBelow(*page, title.bottom, title.left, title.right, note);
    ASSERT_FALSE(drawing.Empty());
    const int titleMiddle = (title.left + title.right) / 2;
    const int drawingMiddle = (drawing.left + drawing.right) / 2;
    std::printf(
        "%-6s page %dx%d, title %d-%d x %d-%d, drawing %d-%d x %d-%d, under title %d, note at "
        "%d,%d\n",
        kind.name, page->Width(), page->Height(), title.left, title.right, title.top, title.bottom,
        drawing.left, drawing.right, drawing.top, drawing.bottom, underTitle.top, note.left,
        note.top);
    // The drawing's share of the sheet's width, and the title over its middle (within 10 mm).
    EXPECT_GE(drawing.right - drawing.left, kind.widthShare * page->Width());
    // The title stands clear: white rows under it, nothing else in its rows. Anti-aliasing
    // may take the glyphs a pixel past the box the text reports.
    EXPECT_GE(drawing.top, title.bottom + kTitleClearance);
    // The note stays on the drawing it was placed on, also where that is smaller than the sheet.
    EXPECT_TRUE(Inside(drawing, note.left, note.top));
    EXPECT_FALSE(InkBeside(*page, title.top - kTitleClearance, title.bottom + kTitleClearance,
                           title.left - 1, title.right + 1));
    if (kind.titleOverMiddle) {
      EXPECT_NEAR(titleMiddle, drawingMiddle, 20);
    }
  }
  if (std::getenv("VORTELIN_KEEP_TEST_FILES"))
    std::printf("files kept in %s\n", dir.c_str());
  else
    fs::remove_all(dir);
}

}  // namespace
