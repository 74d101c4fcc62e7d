// Profile strings, the help window and painting.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>

#include "headless_fixture.h"
#include "platform/help.h"
#include "platform/profile.h"

namespace win::testing {
namespace {

// Each test gets its own directory under the temp folder, named from the run's random seed and the
// test's name, and the profile path points at win.ini inside it; the file itself is not created
// here, so a test starts without a profile unless it writes one.
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("vortelin_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    SetProfilePath(dir_ / "win.ini");
  }
  // remove_all takes whatever a test put in the profile's place with it; a symlink is removed as a
  // link, and its target is left alone.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(Profile, ReadsWritesAndKeepsOtherEntries) {
  {
    // The block closes the stream before the profile is read. The text mixes a comment line, CRLF
    // endings, upper-case section and key names, blanks around key and value, an empty value and a
    // blank line.
    std::ofstream out(dir_ / "win.ini");
    out << "; printers\r\n[Windows]\r\n  Device = pdf, pdf, out.pdf "
           "\r\nload=\r\n\r\n[other]\r\na=1\r\n";
  }
  // The cases show that section and key match without regard to case, that the value loses its
  // outer blanks but keeps its inner ones, that an empty value comes back as empty rather than the
  // default, and that a key is looked up only in its own section.
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {{"windows", "device", "pdf, pdf, out.pdf"},
               {"WINDOWS", "LOAD", ""},
               {"windows", "missing", "fallback"},
               {"other", "device", "fallback"},
               {"nosection", "a", "fallback"}};
  for (const auto& c : cases)
    EXPECT_EQ(GetProfileString(c.section, c.key, "fallback"), c.expected) << c.section << c.key;
  // These writes replace an existing key, add a key to an existing section and add a new section;
  // the reads after them check that the other section and the empty load entry survive the
  // rewrites.
  ASSERT_TRUE(WriteProfileString("windows", "device", "png,png,pages"));
  ASSERT_TRUE(WriteProfileString("windows", "spooler", "yes"));
  ASSERT_TRUE(WriteProfileString("new", "k", "v"));
  EXPECT_EQ(GetProfileString("windows", "device", ""), "png,png,pages");
  EXPECT_EQ(GetProfileString("windows", "spooler", ""), "yes");
  EXPECT_EQ(GetProfileString("other", "a", ""), "1");
  EXPECT_EQ(GetProfileString("new", "k", ""), "v");
  // A default of "x" shows that the kept entry is still present and empty, not missing.
  EXPECT_EQ(GetProfileString("windows", "load", "x"), "");
}

TEST_F(Profile, UnwritablePlaceFailsWithoutDamage) {
  std::filesystem::create_directories(dir_ / "blocked");
  // A directory sits at the profile path.
  SetProfilePath(dir_ / "blocked");  // a directory: cannot be replaced by a file
  EXPECT_FALSE(WriteProfileString("windows", "device", "x"));
  // The failed write must leave the directory where it was, not remove it or replace it with a
  // file.
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "blocked"));
}

// Each case puts something other than a plain, readable profile at the path: reading must give the
// default, and writing must fail without changing what is there.
TEST_F(Profile, WhatIsNoProfileIsNeitherReadNorReplaced) {
  const std::filesystem::path p = dir_ / "win.ini";
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"directory", [](const auto& p) { std::filesystem::create_directory(p); }},
      {"link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"1 GB sparse file",
       [](const auto& p) {
         // The sparse file starts with a valid entry, device=a, and is then grown to 1 GiB (1 <<
         // 30 = 1073741824 bytes); because the read still gives "none", a file of that size is not
         // read as a profile.
         std::ofstream(p) << "[windows]\ndevice=a\n";
         std::filesystem::resize_file(p, std::uintmax_t{1} << 30);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This clears what the previous case made.
    std::filesystem::remove_all(p);
    c.make(p);
    // symlink_status does not follow links, so for the link case the type recorded is the link
    // itself; the check after the write shows it was not swapped for a regular file.
    const auto type = std::filesystem::symlink_status(p).type();
    EXPECT_EQ(GetProfileString("windows", "device", "none"), "none");
    EXPECT_FALSE(WriteProfileString("windows", "device", "b"));
    EXPECT_EQ(std::filesystem::symlink_status(p).type(), type);
  }
  // The last case's file keeps its full size, so the failed write neither truncated nor replaced
  // it.
  EXPECT_EQ(std::filesystem::file_size(p), std::uintmax_t{1} << 30);
}

// A write that breaks off part-way (a file-size limit below the new file's size, as a full
// disk would) fails and leaves the old profile whole; the limit is set in a child process.
TEST_F(Profile, WriteThatFailsPartWayKeepsTheOldFile) {
  const std::string old = "[windows]\ndevice=a\n";
  std::ofstream(dir_ / "win.ini", std::ios::binary) << old;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // child, so WriteProfileString has to notice the failure itself.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits of 32 bytes: the new text, "[windows]\ndevice=" followed by 64
    // characters, is longer than that, while the old 19-byte file was already written by the
    // parent.
    const rlimit limit{32, 32};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(10);
    // _Exit leaves the child without running exit handlers or test teardown; 0 means the failure
    // was reported.
    std::_Exit(WriteProfileString("windows", "device", std::string(64, 'b')) ? 11 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no limit, 11 reported success";
  std::ifstream in(dir_ / "win.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  // Only win.ini may be left in the directory, so no partly written file stays behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
}

using Services = HeadlessTest;

// The text is registered as "VORTELIN.HLP" and asked for as "vortelin.hlp", so the help file's
// name matches without regard to case. HELP_QUIT hides the window. An unknown file makes WinHelp
// return false, and the help text then names that file.
TEST_F(Services, HelpWindowShowsTheTextAndQuits) {
  SetHelpText("VORTELIN.HLP", "Choose a graph kind from the menu bar.");
  EXPECT_TRUE(WinHelp(HWND{}, "vortelin.hlp", HELP_INDEX, 0));
  EXPECT_TRUE(backend().HelpShown());
  EXPECT_EQ(backend().HelpText(), "Choose a graph kind from the menu bar.");
  WinHelp(HWND{}, "VORTELIN.HLP", HELP_QUIT, 0);
  EXPECT_FALSE(backend().HelpShown());
  EXPECT_FALSE(WinHelp(HWND{}, "OTHER.HLP", HELP_INDEX, 0));
  EXPECT_NE(backend().HelpText().find("OTHER.HLP"), std::string::npos);
}

TEST_F(Services, PaintErasesOnlyTheInvalidPartWithTheClassBackground) {
  const HWND main = MakeMain(200, 150);
  quitOnDestroy_ = false;
  {
    // The first paint covers the whole client rectangle; filling it red makes the later erase
    // visible.
    PaintScope paint = BeginPaint(main);  // first paint: everything
    EXPECT_EQ(paint.PaintRect(), GetClientRect(main));
    paint.Surface().Fill(gdi::RGB(255, 0, 0));
  }
  const gdi::Rect part{10, 10, 20, 30};
  // The rectangle {10, 10, 20, 30} is erased to the class background, navy RGB(0, 0, 128). (9,
  // 15), left of it, stays red, and so does (15, 30) on its bottom edge, which is therefore
  // outside the painted area.
  InvalidateRect(main, &part, true);
  {
    PaintScope paint = BeginPaint(main);
    EXPECT_EQ(paint.PaintRect(), part);
  }
  const gdi::PixelBuffer& screen = *ClientBuffer(main);
  EXPECT_EQ(screen.At(15, 15), gdi::RGB(0, 0, 128));
  EXPECT_EQ(screen.At(9, 15), gdi::RGB(255, 0, 0));
  EXPECT_EQ(screen.At(15, 30), gdi::RGB(255, 0, 0));
  // Without erase, the pixels stay.
  InvalidateRect(main, &part, false);
  { PaintScope paint = BeginPaint(main); }
  EXPECT_EQ(screen.At(15, 15), gdi::RGB(0, 0, 128));
  DestroyWindow(main);
}

// A new client buffer is not erased a second time before its first paint; whatever drew into
// it since, by any way in, is erased by the next erasing paint, also after a resize.
TEST_F(Services, ErasingPaintClearsWhatAnyWayInDrew) {
  // Each way sets pixel (5, 5) green. The BeginPaint way is also the window's first paint, so its
  // green is drawn after that paint's erase.
  const std::function<void(HWND)> ways[] = {
      [](HWND h) { WindowDC dc = GetDC(h); dc.Surface().Set(5, 5, gdi::RGB(0, 255, 0)); },
      [](HWND h) { PaintScope paint = BeginPaint(h); paint.Surface().Set(5, 5, gdi::RGB(0, 255, 0)); },
      [](HWND h) { ClientBuffer(h)->Set(5, 5, gdi::RGB(0, 255, 0)); },
  };
  quitOnDestroy_ = false;
  for (const auto& draw : ways) {
    for (const bool resize : {false, true}) {
      const HWND main = MakeMain(100, 100);
      draw(main);
      // The window grows from 100×100 to 140×130 without a repaint; the next erasing paint must
      // still clear what was drawn before the resize.
      if (resize) MoveWindow(main, 0, 0, 140, 130, false);
      InvalidateRect(main, nullptr, true);
      { PaintScope paint = BeginPaint(main); }
      EXPECT_EQ(ClientBuffer(main)->At(5, 5), gdi::RGB(0, 0, 128)) << resize;
      DestroyWindow(main);
    }
  }
}

// The empty first paint validates the whole client area, so the later paint covers only what the
// scroll invalidated.
TEST_F(Services, ScrollWindowMovesPixelsAndInvalidatesTheStrip) {
  const HWND main = MakeMain(100, 100);
  quitOnDestroy_ = false;
  { PaintScope paint = BeginPaint(main); }
  {
    WindowDC dc = GetDC(main);
    dc.Surface().Set(5, 50, gdi::RGB(0, 255, 0));
  }
  // Scrolling up by 20 moves the green pixel from (5, 50) to (5, 30) and leaves the bottom 20
  // rows, across the full width, to be painted.
  ScrollWindow(main, 0, -20);
  const gdi::PixelBuffer& screen = *ClientBuffer(main);
  EXPECT_EQ(screen.At(5, 30), gdi::RGB(0, 255, 0));
  PaintScope paint = BeginPaint(main);
  const gdi::Rect client = GetClientRect(main);
  EXPECT_EQ(paint.PaintRect(), (gdi::Rect{0, client.bottom - 20, client.right, client.bottom}));
  DestroyWindow(main);
}

TEST_F(Services, MainWindowGeometryFromScreenFractions) {
  const int cx = GetSystemMetrics(SM_CXSCREEN);
  const int cy = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(cx, 1024);
  EXPECT_EQ(cy, 768);
  // On the 1024×768 screen, 5 % truncates to 51 and 38 (51.2, 38.4) and 90 % to 921 and 691
  // (921.6, 691.2), which gives the window rectangle checked below.
  const HWND main =
      CreateWindow("RECORDER", "VORTELIN", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                   static_cast<int>(cx * 0.05), static_cast<int>(cy * 0.05),
                   static_cast<int>(cx * 0.9), static_cast<int>(cy * 0.9));
  quitOnDestroy_ = false;
  EXPECT_EQ(GetWindowRect(main), (gdi::Rect{51, 38, 51 + 921, 38 + 691}));
  const gdi::Rect withBars = GetClientRect(main);
  ShowScrollBar(main, SB_BOTH, false);
  const gdi::Rect without = GetClientRect(main);
  // Hiding both bars widens the client area by the vertical bar's width and makes it taller by the
  // horizontal bar's height.
  EXPECT_EQ(without.Width(), withBars.Width() + GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(without.Height(), withBars.Height() + GetSystemMetrics(SM_CYHSCROLL));
  const auto sizes = Messages(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  // The last WM_SIZE carries the new client width in the low word of lParam.
  EXPECT_EQ(LOWORD(sizes.back().lParam), without.Width());
  SetScrollRange(main, SB_HORZ, 0, 20, true);
  // SetScrollPos returns the previous position, 0, and the requested 50 is clamped to the range's
  // maximum, 20.
  EXPECT_EQ(SetScrollPos(main, SB_HORZ, 50, true), 0);
  EXPECT_EQ(GetScrollPos(main, SB_HORZ), 20) << "clamped to the range";
  DestroyWindow(main);
}

}  // namespace
}  // namespace win::testing
