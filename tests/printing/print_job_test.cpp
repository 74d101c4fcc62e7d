// The print commands through the menus with the png print driver: direct prints of each graph
// kind, screen-prints in the three scalings, banding, progress texts, Cancel and failures.

#include <gtest/gtest.h>

#include "document/fixed_text.h"
#include "platform/dialog.h"
#include "platform/gdi/dib.h"
#include "platform/profile.h"
#include "platform/window_system.h"
#include "printing/print_band.h"
#include "printing/print_job.h"
#include "resources/command_ids.h"
#include "shell/print_dispatch.h"
#include "tests/printing/png_pages.h"
#include "tests/support/program_fixture.h"

namespace {

using printing_testing::ColorsOf;
using printing_testing::InkBounds;
using printing_testing::PagesIn;
using picture_testing::ReadPngFile;

constexpr const char* kDialogCaption = "VORTELIN -- Preparing for Print...";

// A print driver that records what it is given (and keeps the pages).
struct Recorded {
  std::vector<std::string> documents;
  std::vector<gdi::PixelBuffer> pages;
  int ended = 0;
  int abandoned = 0;
  bool endFails = false;  // the driver cannot finish the document (its file not written)
};

class RecordingDriver final : public win::PrintDriver {
 public:
  explicit RecordingDriver(Recorded& r) : r_(r) {}
  win::PageFormat Format() const override { return {300, 200, 300, 300}; }
  bool StartDoc(std::string_view name) override {
    r_.documents.emplace_back(name);
    return true;
  }
  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    if (!keepGoing()) return false;
    r_.pages.push_back(page);
    return true;
  }
  bool EndDoc() override {
    ++r_.ended;
    return !r_.endFails;
  }
  void AbandonDoc() override { ++r_.abandoned; }

 private:
  Recorded& r_;
};

class PrintJobTest : public shell_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    pages_ = std::filesystem::current_path() / "pages";
    std::filesystem::create_directories(pages_);
    win::SetProfilePath(std::filesystem::current_path() / "win.ini");
  }

  void UsePngPrinter(const std::string& options) {
    ASSERT_TRUE(win::WriteProfileString("windows", "device",
                                        "PNG " + options + ",png," + pages_.string()));
  }

  // Some data for every graph kind.
  void FillDocument() {
    for (int i = 1; i <= 6; ++i) {
      doc().xValues[i] = i;
      doc().yValues[i] = i * i + 1;
      doc().pointSymbols[i] = '*';
      doc().chartValues[i] = i;
    }
    doc().pointCount = 6;
    doc().plotPointCount = 6;
    doc().sliceCount = 4;
    doc().samplesPerGroup = 3;
    doc().barGroupCount = 2;
    StoreText(doc().expressions[0], "SIN(X)*COS(Y)");
    StoreText(doc().mainTitle, "Printed");
    doc().g3dAccuracy = kAccuracyLow;
  }

  // The program started; the note about its missing configuration file is not counted.
  void StartProgram(int width = 640, int height = 480) {
    Start(width, height);
    boxesAtStart_ = backend().MessageBoxes().size();
  }
  // The texts of the message boxes shown since the start.
  std::vector<std::string> NewBoxes() {
    std::vector<std::string> texts;
    const auto& boxes = backend().MessageBoxes();
    for (std::size_t i = boxesAtStart_; i < boxes.size(); ++i)
      texts.push_back(boxes[i].caption + "|" + boxes[i].text);
    return texts;
  }

  // The message loop until the script is done; again after an earlier run of this test.
  void RunScript() {
    win::detail::System().inputEnded = false;
    Run();
  }

  std::vector<gdi::PixelBuffer> Pages() const {
    std::vector<gdi::PixelBuffer> pages;
    for (const auto& path : PagesIn(pages_)) {
      auto page = ReadPngFile(path);
      EXPECT_TRUE(page) << path;
      if (page) pages.push_back(std::move(*page));
    }
    return pages;
  }

  // The text of a control of the open progress dialog, or "-" without one.
  static std::string ProgressText(int id) {
    const win::HWND d = win::headless::ActiveDialog();
    return d ? win::GetDlgItemText(d, id) : "-";
  }

  std::filesystem::path pages_;
  std::size_t boxesAtStart_ = 0;
};

TEST_F(PrintJobTest, DirectPrintDrawsEachGraphKindAgainOnThePage) {
  StartProgram();
  FillDocument();
  UsePngPrinter("size=600x800 dpi=150x150");
  doc().printType = kPrintDirect;
  script().AnswerWhen("Note!", win::IDOK);
  for (int id = cmd::kPrintArea; id <= cmd::kPrintBar; ++id) {
    for (int mono : {0, 1}) {
      SCOPED_TRACE(testing::Message() << id << " mono " << mono);
      std::filesystem::remove_all(pages_);
      std::filesystem::create_directories(pages_);
      doc().printMono = static_cast<std::int16_t>(mono);
      std::string progress, printerLine;
      script().ChooseMenu(id).Do([&] {
        progress = ProgressText(403);
        printerLine = ProgressText(402);
      });
      RunScript();
      const auto pages = Pages();
      ASSERT_EQ(pages.size(), 1u);
      EXPECT_EQ(pages[0].Width(), 600);
      EXPECT_EQ(pages[0].Height(), 800);
      EXPECT_EQ(progress, "Spooling...");
      EXPECT_EQ(printerLine, "on PNG size=600x800 dpi=150x150 on " + pages_.string());
      EXPECT_FALSE(InkBounds(pages[0]).IsEmpty());
      // The same drawing as the print dispatch makes on a page of that size.
      auto reference = gdi::CreatePageDC(600, 800, 150, 150);
      doc().printPhase = 2;
      PrintDispatch(doc(), *reference, gdi::Rect{0, 0, 600, 800}, static_cast<DisplayState>(id));
      doc().printPhase = 1;
      EXPECT_EQ(pages[0], reference->Target());
      gdi::DeleteDC(reference);
      if (mono == 1) {
        for (gdi::ColorRef c : ColorsOf(pages[0]))
          EXPECT_TRUE(c == gdi::kBlack || c == PaletteColor(15)) << std::hex << c;  // black ink
      }
      EXPECT_TRUE(win::IsWindowEnabled(Window()));
      EXPECT_EQ(doc().printPhase, 1);
    }
  }
  // The G-3D note came before each of its two prints, and nothing else was said.
  EXPECT_EQ(NewBoxes(), std::vector<std::string>(
                            2, " Note! |Screen-Print Recommended for G-3D Graphs... See "
                               "\"Options\", \"Print settings\" Menu"));
}

TEST_F(PrintJobTest, ScreenPrintInBlackAndWhiteHappensAtTheNextPaint) {
  StartProgram();
  FillDocument();
  UsePngPrinter("size=640x480 dpi=100x100");
  doc().printType = kPrintFullPage;
  doc().printMono = 1;
  doc().colorSlots = {2, 12, 11, 10, 9, 8, 7, 6, 5, 3, 1};
  script().ChooseMenu(cmd::kPrintBar);
  RunScript();
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(InkBounds(pages[0]).IsEmpty(), false);
  for (gdi::ColorRef c : ColorsOf(pages[0]))
    EXPECT_TRUE(c == gdi::kBlack || c == PaletteColor(15)) << std::hex << c;  // black ink
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{});
  EXPECT_EQ(doc().printPaintCount, 1);
}

TEST_F(PrintJobTest, ScreenPrintScalesTheCaptureThreeWays) {
  StartProgram(1024, 768);
  FillDocument();
  doc().printMono = 0;
  doc().printArea = 2;
  const gdi::Rect client = win::GetClientRect(Window());
  const int w = client.right;
  const int h = client.bottom;
  struct Case {
    int type;
    const char* dpi;
    gdi::Rect expected;
  };
  // The page is 1200 x 1575 pixels.
  const Case cases[] = {
      {kPrintBestFit, "dpi=300x300", {0, 0, 1200, 1200 * h / w}},
      {kPrintBestFit, "dpi=300x150", {0, 0, 1200, 1200 * h / (2 * w)}},
      {kPrintFullPage, "dpi=300x300", {0, 0, 1200, 1575}},
      {kPrintMultiple, "dpi=300x300", {0, 0, w * (1200 / w), h * (1575 / h)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.dpi);
    std::filesystem::remove_all(pages_);
    std::filesystem::create_directories(pages_);
    UsePngPrinter(std::string("size=1200x1575 ") + c.dpi);
    doc().printType = static_cast<std::int16_t>(c.type);
    // The graph's background is not white, so the picture's extent shows on the page.
    doc().backgroundColor = 1;
    std::string sending;
    script().ChooseMenu(cmd::kDrawXYLine).ChooseMenu(cmd::kPrintXYLine).Do([&] {
      sending = ProgressText(403);
    });
    RunScript();
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(InkBounds(pages[0]), c.expected);
    EXPECT_EQ(sending, "Sending bitmap to printer...");
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{});
  }
}

TEST_F(PrintJobTest, BandedOutputEqualsUnbandedAndCountsTheBands) {
  StartProgram(1024, 768);
  FillDocument();
  doc().printMono = 0;
  doc().printType = kPrintMultiple;
  doc().backgroundColor = 1;
  script().ChooseMenu(cmd::kDrawXYLine);
  std::vector<gdi::PixelBuffer> results;
  std::vector<std::string> progress;
  for (const char* options : {"size=1200x1575", "size=1200x1575 bands=100"}) {
    SCOPED_TRACE(options);
    std::filesystem::remove_all(pages_);
    std::filesystem::create_directories(pages_);
    UsePngPrinter(options);
    progress.clear();
    script().ChooseMenu(cmd::kPrintWindow);
    if (results.size() == 1)
      for (int i = 0; i < 200; ++i)
        script().Do([&] {
          // Several steps may run while one band waits: each text is kept once.
          const std::string text = ProgressText(403);
          if (progress.empty() || progress.back() != text) progress.push_back(text);
        });
    RunScript();
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    results.push_back(pages[0]);
  }
  EXPECT_EQ(results[0], results[1]);
  // 1575 rows in bands of 100: 16 bands, each announced before it is drawn.
  std::vector<std::string> expected{"Spooling..."};
  for (int band = 1; band <= 16; ++band)
    expected.push_back("Printing Band Number " + std::to_string(band));
  expected.push_back("-");  // the page is done, the dialog gone
  EXPECT_EQ(progress, expected);
}

TEST_F(PrintJobTest, CancelEndsTheJobQuietly) {
  StartProgram();
  FillDocument();
  doc().printMono = 0;
  struct Case {
    int type;
    const char* options;
    int command;
  };
  const Case cases[] = {
      {kPrintDirect, "size=600x800", cmd::kPrintXYLine},
      {kPrintFullPage, "size=600x800", cmd::kPrintXYLine},
      {kPrintFullPage, "size=600x800 bands=100", cmd::kPrintWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.options);
    UsePngPrinter(c.options);
    doc().printType = static_cast<std::int16_t>(c.type);
    bool dialogAfter = true;
    script().ChooseMenu(c.command).PressButton(win::IDCANCEL, kDialogCaption).Do([&] {
      dialogAfter = win::headless::ActiveDialog() != win::HWND{};
    });
    RunScript();
    EXPECT_FALSE(dialogAfter);
    EXPECT_TRUE(win::IsWindowEnabled(Window()));
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{});
    EXPECT_TRUE(PagesIn(pages_).empty()) << "an abandoned job leaves no page";
  }
}

TEST_F(PrintJobTest, TitleIsCutTo31Characters) {
  StartProgram();
  Recorded recorded;
  script().PrintDrivers({"rec"}, [&](std::string_view, std::string_view, std::string_view) {
    return std::make_unique<RecordingDriver>(recorded);
  });
  ASSERT_TRUE(win::WriteProfileString("windows", "device", "Recorder,rec"));
  const std::string title = "A title that is longer than thirty-one characters";
  std::string titleLine, printerLine;
  script().Do([&] {
    titleLine = ProgressText(401);
    printerLine = ProgressText(402);
  });
  gdi::BitmapInfo info;
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 2;
  info.bmiHeader.biBitCount = 24;
  Dib dib{gdi::SerializeBitmapInfo(info)};
  dib.block.resize(dib.block.size() + 16, 0);
  EXPECT_EQ(PrintDib(doc(), &dib, kPrintFullPage, title), 0);
  EXPECT_EQ(titleLine, "Printing '" + title.substr(0, 31) + "'");
  EXPECT_EQ(printerLine, "on Recorder on ");  // no port: empty
  EXPECT_EQ(recorded.documents, std::vector<std::string>{title.substr(0, 31)});
  ASSERT_EQ(recorded.pages.size(), 1u);
  EXPECT_EQ(recorded.pages[0].At(299, 199), gdi::kBlack);
  EXPECT_EQ(recorded.ended, 1);
  EXPECT_EQ(PrintDib(doc(), nullptr, kPrintFullPage, title), kScreenPrintNothingGiven);
}

TEST_F(PrintJobTest, FailuresAreReported) {
  StartProgram();
  FillDocument();
  struct Case {
    const char* entry;  // nullptr: no entry
    int type;
    int command;
    const char* message;
  };
  const char* cannot = " Cannot Print--Check WIN.INI Settings!";
  const Case cases[] = {
      {nullptr, kPrintDirect, cmd::kPrintXYLine, cannot},
      {nullptr, kPrintFullPage, cmd::kPrintWindow, cannot},
      {"Dev,nodriver,x", kPrintDirect, cmd::kPrintBar, cannot},
      {"PNG,png,/nonexistent/folder", kPrintDirect, cmd::kPrintBar, cannot},
      {"PNG,png,/nonexistent/folder", kPrintBestFit, cmd::kPrintWindow, cannot},
      {"PNG,png,.", kPrintDirect, cmd::kPrintWindow,
       "A Screen-Print Mode Must Be Selected in Order to Print the Window  --See \"Print "
       "Settings\" Menu"},
      {"Dev,nodriver,x", kPrintDirect, cmd::kPrinterSetup, "Could Not Load Printer Driver File"},
      {nullptr, kPrintDirect, cmd::kPrinterSetup, "Could Not Load Printer Driver File"},
  };
  doc().printMono = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry ? c.entry : "no entry");
    std::filesystem::remove(win::ProfilePath());
    if (c.entry) {
      ASSERT_TRUE(win::WriteProfileString("windows", "device", c.entry));
    }
    doc().printType = static_cast<std::int16_t>(c.type);
    const std::size_t before = NewBoxes().size();
    script().ChooseMenu(c.command);
    RunScript();
    ASSERT_EQ(NewBoxes().size(), before + 1);
    EXPECT_EQ(NewBoxes().back(), std::string("Error|") + c.message);
    EXPECT_TRUE(win::IsWindowEnabled(Window()));
  }
}

// A folder with a blank and a comma in its name, chosen in Printer Setup, is where the next
// print goes: not "My" nor any other cut of the name.
TEST_F(PrintJobTest, APrintGoesToTheFolderChosenEvenWithBlanksAndCommas) {
  StartProgram();
  FillDocument();
  const std::filesystem::path chosen = std::filesystem::current_path() / "My pages, 2";
  std::filesystem::create_directories(chosen);
  UsePngPrinter("size=300x400");  // the printer set up
  script().PrinterSetupChoice("PNG size=300x400,png," + chosen.string());
  script().ChooseMenu(cmd::kPrinterSetup);
  doc().printType = kPrintDirect;
  std::string printerLine;
  script().ChooseMenu(cmd::kPrintXYLine).Do([&] { printerLine = ProgressText(402); });
  RunScript();
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{});
  EXPECT_EQ(PagesIn(chosen).size(), 1u);
  EXPECT_EQ(printerLine, "on PNG size=300x400 on " + chosen.string());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "My"));
}

// The last band of a page may be a few pixels high: it is printed like the others, and a print
// that writes nothing (a band that fails, a document the driver cannot finish) says so.
TEST_F(PrintJobTest, ShortLastBandsPrintAndUnfinishedDocumentsAreReported) {
  StartProgram(1024, 768);
  FillDocument();
  doc().printMono = 0;
  doc().printType = kPrintFullPage;
  doc().backgroundColor = 1;  // the whole capture has ink
  script().ChooseMenu(cmd::kDrawXYLine);
  for (const int lastBand : {1, 2, 3}) {
    SCOPED_TRACE(lastBand);
    std::filesystem::remove_all(pages_);
    std::filesystem::create_directories(pages_);
    UsePngPrinter("size=1200x1575 bands=" + std::to_string(1575 - lastBand));
    const std::size_t before = NewBoxes().size();
    script().ChooseMenu(cmd::kPrintWindow);
    RunScript();
    EXPECT_EQ(NewBoxes().size(), before);
    ASSERT_EQ(PagesIn(pages_).size(), 1u);
    EXPECT_EQ(InkBounds(Pages()[0]).bottom, 1575) << "the last rows are drawn";
  }
  Recorded recorded;
  recorded.endFails = true;
  script().PrintDrivers({"rec"}, [&](std::string_view, std::string_view, std::string_view) {
    return std::make_unique<RecordingDriver>(recorded);
  });
  ASSERT_TRUE(win::WriteProfileString("windows", "device", "Recorder,rec"));
  doc().printType = kPrintDirect;
  const std::size_t before = NewBoxes().size();
  script().ChooseMenu(cmd::kPrintXYLine);
  RunScript();
  EXPECT_EQ(recorded.ended, 1);
  ASSERT_EQ(NewBoxes().size(), before + 1);
  EXPECT_EQ(NewBoxes().back(), "Error| Cannot Print--Check WIN.INI Settings!");
}

// Exit Program chosen while a screen-print runs is not lost: the print finishes and the
// program ends, instead of going on as if nothing had been chosen.
TEST_F(PrintJobTest, ExitChosenDuringAPrintEndsTheProgramAfterIt) {
  StartProgram(1024, 768);
  FillDocument();
  doc().printMono = 0;
  doc().printType = kPrintFullPage;
  UsePngPrinter("size=600x800 bands=100");
  int stepsAfterExit = 0;
  script().ChooseMenu(cmd::kDrawXYLine).ChooseMenu(cmd::kPrintWindow).ChooseMenu(cmd::kExit);
  for (int i = 0; i < 100; ++i) script().Do([&] { ++stepsAfterExit; });
  RunScript();
  EXPECT_EQ(PagesIn(pages_).size(), 1u);
  // Only the print's own look for input (a few bands) ran; the main loop took the quit.
  EXPECT_LT(stepsAfterExit, 20);
}

TEST_F(PrintJobTest, PrinterSetupWritesTheChoiceBack) {
  StartProgram();
  script().PrintDrivers({"rec"}, [](std::string_view, std::string_view, std::string_view) {
    return std::unique_ptr<win::PrintDriver>();
  });
  std::filesystem::remove(win::ProfilePath());
  // No entry: the system's default printer is the one set up.
  script().DefaultPrinter("Queue,rec,Queue").PrinterSetupChoice("Other,rec,Other");
  script().ChooseMenu(cmd::kPrinterSetup);
  RunScript();
  EXPECT_EQ(backend().PrinterSetups(), std::vector<std::string>{"Queue,rec,Queue"});
  EXPECT_EQ(win::GetProfileString("windows", "device", ""), "Other,rec,Other");
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{});

  // A profile that cannot be replaced (here a folder in its place): the user is told, and the
  // old profile is left as it was.
  const std::filesystem::path profile = win::ProfilePath();
  win::SetProfilePath(std::filesystem::current_path());
  script().PrinterSetupChoice("Third,rec,Third");
  script().ChooseMenu(cmd::kPrinterSetup);
  RunScript();
  win::SetProfilePath(profile);
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{
                            "Error|Cannot Save Printer Setup in WIN.INI--Old Settings Kept"});
  EXPECT_EQ(win::GetProfileString("windows", "device", ""), "Other,rec,Other");
}

}  // namespace
