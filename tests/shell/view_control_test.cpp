/*
 * Drives the view control functions directly on a headless window with both scroll bars:
 * ScrollView shifts one range and its thumb, ZoomView turns a scripted mouse band into new ranges,
 * and ExpandView and ReduceView scale the ranges round their centres. The fixture resets backend,
 * document, scroll positions and window for each case and paints a pattern whose saved copy shows
 * whether the screen came back after the band. Checks cover ranges, stored and shown thumb
 * positions, display state, auto scaling, capture, cursor, message boxes and pending repaints.
 */
#include "shell/view_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"

namespace {

// Bounds of plus and minus kHuge give a width that overflows to infinity, which the scroll cases
// expect to be refused.
constexpr double kHuge = std::numeric_limits<double>::max();

// A window with both scroll bars whose client area the test sizes, over a fresh headless layer,
// and a document whose view is -10..10 both ways.
class ViewControlTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { win::ShutdownBackend(); }

  // Can be called again inside a test for another client size; it installs a new headless backend
  // and gives a fresh document, scroll state and window.
  void Restart(int clientWidth = 600, int clientHeight = 400) {
    backend_ = &win::UseHeadlessBackend();
    doc_ = std::make_unique<GraphDocument>();
    scroll_ = ScrollPositions{};
    doc_->yMin = -10.0;
    doc_->yMax = 10.0;
    win::WindowClass windowClass;
    windowClass.name = "ViewTest";
    windowClass.proc = win::DefWindowProc;
    win::RegisterClass(windowClass);
    window_ = win::CreateWindow(
        "ViewTest", "View",
        win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE | win::WS_HSCROLL | win::WS_VSCROLL, 30, 40, 700,
        500);
    win::ShowWindow(window_, win::SW_SHOW);
    win::input::ResizeClient(window_, clientWidth, clientHeight);
    // The zoom arithmetic depends on the exact client size, so the test stops at once if resizing
    // did not give it.
    ASSERT_EQ(win::GetClientRect(window_).Width(), clientWidth);
    ASSERT_EQ(win::GetClientRect(window_).Height(), clientHeight);
    // A picture where every pixel differs from its neighbours and from its inverse.
    gdi::PixelBuffer& pixels = *win::ClientBuffer(window_);
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x)
        pixels.Set(x, y, gdi::RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77));
    screenBefore_ = pixels;
    // Validating drops the paint caused by showing the window, so RepaintAsked sees only repaints
    // asked for by the code under test.
    win::ValidateRect(window_, nullptr);
  }

  GraphDocument& doc() { return *doc_; }
  win::headless::Script& script() { return backend_->script(); }
  gdi::PixelBuffer& Screen() { return *win::ClientBuffer(window_); }

  bool RepaintAsked() {
    win::MSG msg;
    // Looks for a pending WM_PAINT without removing it.
    return win::PeekMessage(msg, window_, win::WM_PAINT, win::WM_PAINT, win::PM_NOREMOVE) != 0;
  }

  win::headless::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<GraphDocument> doc_;
  ScrollPositions scroll_;
  win::HWND window_;
  gdi::PixelBuffer screenBefore_;
};

struct ScrollCase {
  const char* name;
  int bar;
  std::vector<int> codes;
  int thumb;
  double lo, hi;  // the range before
  double expectLo, expectHi;
  // An expected position of 0 marks the case in which nothing moves.
  int expectPosition;
};

TEST_F(ViewControlTest, ScrollCodesShiftTheRangeAndMoveTheThumb) {
  using namespace win;
  const std::vector<int> tenRight(10, SB_LINERIGHT);
  std::vector<int> elevenRight(11, SB_LINERIGHT);
  // On a width of 20 a line moves the range by 1 and the thumb by 5 from its middle 50, a page by
  // 5 and 25; stepping right lowers x and stepping down raises y. Thumb 70 is 20 past the middle,
  // so x drops 4; thumb 140 still shifts y by 18 while the thumb stops at 100.
  const ScrollCase cases[] = {
      {"line right: view toward smaller x", SB_HORZ, {SB_LINERIGHT}, 0, -10, 10, -11, 9, 55},
      {"line left", SB_HORZ, {SB_LINELEFT}, 0, -10, 10, -9, 11, 45},
      {"ten lines reach the end", SB_HORZ, tenRight, 0, -10, 10, -20, 0, 100},
      {"clamped at the end: no change", SB_HORZ, elevenRight, 0, -10, 10, -20, 0, 100},
      {"page down: view toward larger y", SB_VERT, {SB_PAGEDOWN}, 0, -10, 10, -5, 15, 75},
      {"line up", SB_VERT, {SB_LINEUP}, 0, -10, 10, -11, 9, 45},
      {"page left", SB_HORZ, {SB_PAGELEFT}, 0, -10, 10, -5, 15, 25},
      {"thumb at 70: four units", SB_HORZ, {SB_THUMBPOSITION}, 70, -10, 10, -14, 6, 70},
      {"thumb at 53: fractions of a unit",
       SB_HORZ,
       {SB_THUMBPOSITION},
       53,
       -10,
       10,
       -10.6,
       9.4,
       53},
      {"thumb beyond the bar is clamped", SB_VERT, {SB_THUMBPOSITION}, 140, -10, 10, 8, 28, 100},
      {"end of scroll after a line: nothing",
       SB_HORZ,
       {SB_LINERIGHT, SB_ENDSCROLL},
       0,
       -10,
       10,
       -11,
       9,
       55},
      {"unit of a reversed range is its size", SB_HORZ, {SB_LINERIGHT}, 0, 10, -10, 9, -11, 55},
      {"collapsed range moves the thumb only", SB_HORZ, {SB_LINERIGHT}, 0, 3, 3, 3, 3, 55},
      {"infinite width is refused", SB_HORZ, {SB_LINERIGHT}, 0, -kHuge, kHuge, -kHuge, kHuge, 0},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    double& lo = c.bar == SB_HORZ ? doc().xMin : doc().yMin;
    double& hi = c.bar == SB_HORZ ? doc().xMax : doc().yMax;
    lo = c.lo;
    hi = c.hi;
    for (int code : c.codes) ScrollView(doc(), scroll_, window_, c.bar, code, c.thumb);
    EXPECT_NEAR(lo, c.expectLo, 1e-12);
    EXPECT_NEAR(hi, c.expectHi, 1e-12);
    EXPECT_EQ(GetScrollPos(window_, c.bar), c.expectPosition);
    const std::int16_t field = c.bar == SB_HORZ ? scroll_.hScrollPos : scroll_.vScrollPos;
    const std::int16_t last = c.bar == SB_HORZ ? scroll_.hScrollLastPos : scroll_.vScrollLastPos;
    const bool moved = c.expectPosition != 0;
    // When nothing moves, both stored positions stay at 50 and no repaint is asked for.
    EXPECT_EQ(field, moved ? c.expectPosition : 50);
    EXPECT_EQ(last, moved ? c.expectPosition : 50);
    EXPECT_EQ(RepaintAsked(), moved);
    // The other axis never moves.
    EXPECT_EQ(c.bar == SB_HORZ ? doc().yMin : doc().xMin, -10.0);
  }
}

TEST_F(ViewControlTest, ZoomDragGivesTheRangesUnderTheBandAndRestoresTheScreen) {
  // 554 x 314: the plot area is 400 x 200 pixels, 20 pixels a unit across and 10 down.
  Restart(554, 314);
  doc().lastGraphKind = display::kDrawF2D;
  // A state other than kDrawF2D, so the check after the zoom shows that ZoomView set it.
  doc().displayState = 340;
  const auto inverted = [&](int x, int y) { return gdi::ColorOnly(~screenBefore_.Get(x, y)); };
  // Dragged from the bottom right up to the top left: x -5..5, y -2..5.
  script()
      .MouseDown({377, 177})
      .MouseMove({177, 107})
      .Do([&] {
        EXPECT_EQ(win::GetCapture(), window_);
        EXPECT_EQ(backend_->Cursor(), win::IDC_CROSS);
        EXPECT_EQ(Screen().Get(200, 107), inverted(200, 107));           // top strip
        EXPECT_EQ(Screen().Get(177, 150), inverted(177, 150));           // left strip
        EXPECT_EQ(Screen().Get(376, 150), inverted(376, 150));           // right strip
        EXPECT_EQ(Screen().Get(200, 176), inverted(200, 176));           // bottom strip
        EXPECT_EQ(Screen().Get(177, 107), screenBefore_.Get(177, 107));  // corner: twice
        EXPECT_EQ(Screen().Get(200, 106), screenBefore_.Get(200, 106));  // outside
        EXPECT_EQ(Screen().Get(200, 108), screenBefore_.Get(200, 108));  // inside
        // The "200x70" label inverts some pixels around the centre (277, 142).
        int labelPixels = 0;
        for (int y = 130; y < 155; ++y)
          for (int x = 240; x < 320; ++x) labelPixels += Screen().Get(x, y) == inverted(x, y);
        // The band is 377 - 177 = 200 pixels wide and 177 - 107 = 70 high, hence the label.
        EXPECT_GT(labelPixels, 20);
      })
      .MouseUp({177, 107});
  // ZoomView consumes the scripted press, move, check and release in that order before it returns.
  ZoomView(doc(), window_);
  EXPECT_EQ(backend_->StepsLeft(), 0u);

  // The plot area starts 77 pixels across and 57 down, so column 177 gives -10 + 100 / 20 = -5 and
  // 377 gives 5; row 107 gives 10 - 50 / 10 = 5 and row 177 gives 10 - 120 / 10 = -2.
  EXPECT_DOUBLE_EQ(doc().xMin, -5.0);
  EXPECT_DOUBLE_EQ(doc().xMax, 5.0);
  EXPECT_DOUBLE_EQ(doc().yMin, -2.0);
  EXPECT_DOUBLE_EQ(doc().yMax, 5.0);
  EXPECT_EQ(doc().displayState, display::kDrawF2D);
  EXPECT_TRUE(Screen() == screenBefore_);
  EXPECT_EQ(win::GetCapture(), win::HWND{});
  EXPECT_NE(backend_->Cursor(), win::IDC_CROSS);
  EXPECT_TRUE(RepaintAsked());
  // The one box shown is the zoom instruction.
  ASSERT_EQ(backend_->MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_->MessageBoxes()[0].caption, " ZOOM ");
  EXPECT_EQ(backend_->MessageBoxes()[0].text,
            "Hold Mouse Button Down and Move Mouse to Enclose Desired Region");
}

TEST_F(ViewControlTest, ZoomOverThePlotAreaKeepsTheRangesAndXYLineStopsAutoScaling) {
  doc().lastGraphKind = display::kDrawXYLine;
  // On a 600 x 400 client the plot area runs from (77, 57) to (523, 343), so this band covers all
  // of it and the ranges come back as they were.
  script().MouseDown({77, 57}).MouseMove({400, 300}).MouseUp({523, 343});
  ZoomView(doc(), window_);
  EXPECT_NEAR(doc().xMin, -10.0, 1e-12);
  EXPECT_NEAR(doc().xMax, 10.0, 1e-12);
  EXPECT_NEAR(doc().yMin, -10.0, 1e-12);
  EXPECT_NEAR(doc().yMax, 10.0, 1e-12);
  EXPECT_EQ(doc().displayState, display::kDrawXYLine);
  // After an X/Y line graph a zoom also turns auto scaling off.
  EXPECT_EQ(doc().autoScaling, 0);
  EXPECT_TRUE(Screen() == screenBefore_);
}

TEST_F(ViewControlTest, EscapeAbandonsTheZoom) {
  doc().lastGraphKind = display::kDrawF2D;
  script().MouseDown({100, 100}).MouseMove({300, 250}).Key(win::VK_ESCAPE);
  ZoomView(doc(), window_);
  EXPECT_EQ(doc().xMin, -10.0);
  EXPECT_EQ(doc().xMax, 10.0);
  EXPECT_EQ(doc().yMin, -10.0);
  EXPECT_EQ(doc().yMax, 10.0);
  EXPECT_TRUE(Screen() == screenBefore_);
  EXPECT_EQ(win::GetCapture(), win::HWND{});
  EXPECT_NE(backend_->Cursor(), win::IDC_CROSS);
  // An abandoned zoom asks for no repaint.
  EXPECT_FALSE(RepaintAsked());
}

TEST_F(ViewControlTest, DegenerateZoomsLeaveUsableRanges) {
  struct Case {
    const char* name;
    int clientWidth;
    std::function<void(win::headless::Script&)> user;
    double xMin, xMax, yMin, yMax;
  };
  const Case cases[] = {
      {"click without a drag", 600,
       [](auto& s) {
         s.Click({200, 200});
       },
       -10, 10, -10, 10},
      {"release before any press", 600,
       [](auto& s) {
         s.MouseUp({200, 200});
       },
       -10, 10, -10, 10},
      // The vertical line keeps x and still zooms y: 57..200 of 57..343 is the upper half.
      {"band of no width", 600,
       [](auto& s) {
         s.MouseDown({200, 57}).MouseUp({200, 200});
       },
       -10, 10, 0, 10},
      // A client area exactly as wide as the margins has no plot width to divide by.
      {"no plot width", 154,
       [](auto& s) {
         s.MouseDown({10, 57}).MouseUp({100, 200});
       },
       -10, 10, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart(c.clientWidth, 400);
    doc().lastGraphKind = display::kDrawF2D;
    c.user(script());
    ZoomView(doc(), window_);
    EXPECT_NEAR(doc().xMin, c.xMin, 1e-12);
    EXPECT_NEAR(doc().xMax, c.xMax, 1e-12);
    EXPECT_NEAR(doc().yMin, c.yMin, 1e-12);
    EXPECT_NEAR(doc().yMax, c.yMax, 1e-12);
    // Whatever the input, the band is erased and capture released.
    EXPECT_TRUE(Screen() == screenBefore_);
    EXPECT_EQ(win::GetCapture(), win::HWND{});
  }
}

// Expand doubles and Reduce halves the half width of both ranges round their centres; 0..4 has
// centre 2 and half width 2, giving -2..6 or 1..3. After a pie neither these calls nor a zoom
// change anything.
TEST_F(ViewControlTest, ExpandAndReduceAroundTheCentre) {
  enum class Op { Expand, Reduce, Zoom };
  struct Case {
    const char* name;
    Op op;
    std::int16_t lastGraph;
    double xMin, xMax;
    double expectXMin, expectXMax, expectYMin, expectYMax;
    DisplayState expectState;
    std::int16_t expectAutoScaling;
  };
  // A range of plus and minus kHuge would overflow when doubled and is left as it is while y still
  // doubles to -20..20; a collapsed 3..3 has half width 0 and stays.
  const Case cases[] = {
      {"expand F-2D", Op::Expand, display::kDrawF2D, -10, 10, -20, 20, -20, 20, 222, 1},
      {"reduce F-2D", Op::Reduce, display::kDrawF2D, -10, 10, -5, 5, -5, 5, 222, 1},
      {"expand X/Y line", Op::Expand, display::kDrawXYLine, 0, 4, -2, 6, -20, 20, 223, 0},
      {"reduce X/Y line", Op::Reduce, display::kDrawXYLine, 0, 4, 1, 3, -5, 5, 223, 0},
      {"expand after a pie", Op::Expand, display::kDrawPie, -10, 10, -10, 10, -10, 10, 341, 1},
      {"zoom after a pie", Op::Zoom, display::kDrawPie, -10, 10, -10, 10, -10, 10, 341, 1},
      {"expand past the largest value", Op::Expand, display::kDrawF2D, -kHuge, kHuge, -kHuge, kHuge,
       -20, 20, 222, 1},
      {"reduce of a collapsed range", Op::Reduce, display::kDrawF2D, 3, 3, 3, 3, -5, 5, 222, 1},
      // The half width is taken as a magnitude: a reversed range would collapse to 0..0.
      {"expand of a reversed range", Op::Expand, display::kDrawF2D, 10, -10, 10, -10, -20, 20, 222,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    doc().lastGraphKind = c.lastGraph;
    // The state starts at 341, so a repaint is expected exactly when the call changes it: to 222
    // after an F-2D graph, 223 after an X/Y line.
    doc().displayState = 341;
    doc().xMin = c.xMin;
    doc().xMax = c.xMax;
    if (c.op == Op::Expand) ExpandView(doc(), window_);
    if (c.op == Op::Reduce) ReduceView(doc(), window_);
    if (c.op == Op::Zoom) ZoomView(doc(), window_);
    EXPECT_EQ(doc().xMin, c.expectXMin);
    EXPECT_EQ(doc().xMax, c.expectXMax);
    EXPECT_EQ(doc().yMin, c.expectYMin);
    EXPECT_EQ(doc().yMax, c.expectYMax);
    EXPECT_EQ(doc().displayState, c.expectState);
    EXPECT_EQ(doc().autoScaling, c.expectAutoScaling);
    EXPECT_EQ(RepaintAsked(), c.expectState != 341);
    // No message box appears, the zoom after a pie included.
    EXPECT_TRUE(backend_->MessageBoxes().empty());
  }
}

}  // namespace
