// Placing a string with the mouse: the note, the wait for a click or Escape, clickGuard, the
// slot stored and the string drawn at once.

#include "text/annotation_placement.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/window.h"
#include "tests/support/recording_backend.h"
#include "document/palette.h"
#include "text/annotation_slots.h"

namespace {

// Two different palette indices, so the ink of the placed text and its opaque background can be
// counted apart in the client buffer.
constexpr PaletteIndex kFore = 4;
constexpr PaletteIndex kBack = 10;
// The client point the mouse rests on; the constructor turns it into screen coordinates for the
// backend, and the stored slot must come back with exactly these values.
constexpr win::POINT kSpot{150, 90};

class Placement : public testing::Test {
 protected:
  Placement() {
    auto backend = std::make_unique<RecordingBackend>();
    // The raw pointer is taken before ownership moves into the window layer; it stays usable until
    // ShutdownBackend runs in the destructor.
    user_ = backend.get();
    win::InstallBackend(std::move(backend));
    win::RegisterClass(win::WindowClass{"PLACEMENT", win::DefWindowProc, 0, gdi::kWhite, 0, ""});
    window_ = win::CreateWindow("PLACEMENT", "graph", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                                40, 30, 420, 300);
    doc_.textForegroundColor = kFore;
    doc_.textBackgroundColor = kBack;
    user_->cursor = win::ClientToScreen(window_, kSpot);
    // clickGuard as the main window would see it while the user moves the mouse.
    user_->onPoll = [this](long) { guards_.push_back(clickGuard_); };
  }
  // The window is destroyed while the backend that owns it is still installed.
  ~Placement() override {
    win::DestroyWindow(window_);
    win::ShutdownBackend();
  }

  // Counts the client pixels exactly equal to `color`; zero means that colour was never drawn.
  [[nodiscard]] int Count(gdi::ColorRef color) const {
    const gdi::PixelBuffer& pixels = *win::ClientBuffer(window_);
    int n = 0;
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x) n += pixels.At(x, y) == color;
    return n;
  }

  GraphDocument doc_;
  RecordingBackend* user_ = nullptr;
  win::HWND window_;
  std::vector<std::int16_t> guards_;
  std::int16_t clickGuard_ = 1;  // the main window's, which it starts at 1
};

// placedBefore becomes annotationCount before the call; stored says whether slot placedBefore + 1
// should end up filled and counted.
struct PlacementCase {
  const char* name;
  int key;
  int placedBefore;
  bool stored;
};

TEST_F(Placement, ClickPlacesEscapeAbandonsFullTableIgnores) {
  // The full-table case sets the count to kMaxAnnotations, so there is no pending slot, yet the
  // note must still appear.
  const PlacementCase cases[] = {
      {"click", win::VK_LBUTTON, 0, true},
      {"click after three", win::VK_LBUTTON, 3, true},
      {"escape", win::VK_ESCAPE, 0, false},
      {"full table", win::VK_LBUTTON, kMaxAnnotations, false},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is rebuilt for each case, because a stored case raises the count and draws.
    doc_ = GraphDocument{};
    doc_.textForegroundColor = kFore;
    doc_.textBackgroundColor = kBack;
    doc_.annotationCount = static_cast<std::int16_t>(c.placedBefore);
    // A style chosen earlier: the free slots carry it.
    doc_.currentTextStyle = TextStyle{1, 0, 1, 4, 5};
    // Only the free slots get the style, the way the real table keeps them; the checks below
    // expect italic and bold 1, face 4 and size 5 from it.
    for (int i = c.placedBefore + 1; i <= kMaxAnnotations; ++i)
      ApplyCurrentTextStyle(doc_, doc_.annotations[i]);
    StorePendingText(doc_, "Peak flow");
    // Slot 30 gets its own text and x, so the full-table case has a recognisable pending state
    // that must survive untouched.
    TextAnnotation& last = doc_.annotations[kMaxAnnotations];
    StoreText(last.text, "kept");
    last.x = 7;
    const TextAnnotation pendingBefore =
        doc_.annotations[c.placedBefore < kMaxAnnotations ? c.placedBefore + 1 : kMaxAnnotations];
    // Starting from plain white makes the colour counts below zero unless something was drawn.
    win::ClientBuffer(window_)->Fill(gdi::kWhite);
    user_->boxes.clear();
    user_->polls = 0;
    // The checks below expect at least 9 polls before the wait returns, matching the 9 given with
    // the press.
    user_->press = RecordingBackend::Press{c.key, 9};
    // Both keys are released so that nothing left from the previous case ends the wait early.
    win::input::KeyState(win::VK_LBUTTON, false);
    win::input::KeyState(win::VK_ESCAPE, false);
    guards_.clear();
    // Snapshots to prove that PlaceAnnotation releases every GDI object and device context it
    // takes.
    const int objects = gdi::LiveObjectCount();
    const int contexts = gdi::LiveDeviceContextCount();

    PlaceAnnotation(doc_, window_, clickGuard_);

    ASSERT_EQ(user_->boxes.size(), 1u);
    EXPECT_EQ(user_->boxes[0].caption, " Select Position ");
    EXPECT_EQ(user_->boxes[0].text,
              "Move Mouse to the Desired Position, Then Click Mouse to Display String");
    ASSERT_GE(guards_.size(), 9u) << "the wait polls until the key goes down";
    // Each poll recorded the guard, so every value must already be -1 when the wait begins.
    for (std::int16_t g : guards_) EXPECT_EQ(g, -1);
    EXPECT_EQ(clickGuard_, 0);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(gdi::LiveDeviceContextCount(), contexts);

    if (c.stored) {
      EXPECT_EQ(doc_.annotationCount, c.placedBefore + 1);
      const TextAnnotation& slot = doc_.annotations[c.placedBefore + 1];
      EXPECT_EQ(TextOf(slot.text), "Peak flow");
      EXPECT_EQ(slot.x, kSpot.x);
      EXPECT_EQ(slot.y, kSpot.y);
      EXPECT_EQ(slot.foreColor, kFore);
      EXPECT_EQ(slot.backColor, kBack);
      EXPECT_EQ(slot.faceIndex, 4);
      EXPECT_EQ(slot.sizeIndex, 5);
      EXPECT_EQ(slot.italic, 1);
      EXPECT_EQ(slot.bold, 1);
      // Drawn at once on an opaque background whose corner is the chosen point.
      EXPECT_EQ(win::ClientBuffer(window_)->Get(kSpot.x, kSpot.y), PaletteColor(kBack));
      EXPECT_NE(win::ClientBuffer(window_)->Get(kSpot.x - 1, kSpot.y), PaletteColor(kBack));
      EXPECT_GT(Count(PaletteColor(kFore)), 20);
    } else {
      EXPECT_EQ(doc_.annotationCount, c.placedBefore);
      EXPECT_EQ(Count(PaletteColor(kBack)), 0) << "nothing drawn";
      EXPECT_EQ(Count(PaletteColor(kFore)), 0);
      // With Escape this is the pending slot placedBefore + 1; with a full table it is slot 30,
      // still holding the text "kept".
      const TextAnnotation& pending =
          doc_.annotations[c.placedBefore < kMaxAnnotations ? c.placedBefore + 1 : kMaxAnnotations];
      EXPECT_EQ(TextOf(pending.text), TextOf(pendingBefore.text)) << "text stays pending";
      EXPECT_EQ(pending.x, pendingBefore.x);
      EXPECT_EQ(pending.y, pendingBefore.y);
    }
  }
}

}  // namespace
