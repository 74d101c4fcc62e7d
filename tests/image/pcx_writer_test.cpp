// The PCX writer and the clipboard copy: the run-length code byte for byte, the saved window
// read back by netpbm's pcxtoppm and by our reader, the save command's questions and failures.

#include <optional>
#include <string>

#include "image/image_view.h"
#include "image/pcx_decoder.h"
#include "image/pcx_image.h"
#include "image/pcx_writer.h"
#include "pcx_test_support.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "resources/command_ids.h"
#include "resources/file_dialog_templates.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"

namespace {

using namespace pcx_testing;
using shell_testing::ProgramTest;

// Runs EncodeLine into a string and also checks that its returned count equals the bytes it
// appended, so every case below checks the return value as well as the code.
Bytes Encoded(const Bytes& line) {
  std::string out;
  const int n = EncodeLine(line, out);
  EXPECT_EQ(n, static_cast<int>(out.size()));
  return Bytes(out.begin(), out.end());
}

TEST(EncodeLine, RunsAndLiterals) {
  struct Case {
    Bytes line;
    Bytes code;
  };
  // In these cases the last byte of each repeat is coded on its own: three 0x42 become a run of
  // two (0xC2 0x42) and a literal 0x42, and three 0xFF become a run of two and a run of one, since
  // a byte of 0xC0 or more always needs a count byte; an empty line gives no code.
  const Case cases[] = {
      {Bytes(80, 0x00), {0xFF, 0x00, 0xD0, 0x00, 0x00}},  // a run of 63, of 16, one literal
      {{0xC5}, {0xC1, 0xC5}},
      {{0x41, 0x41}, {0xC1, 0x41, 0x41}},
      {{0x41, 0x42, 0x42, 0x42, 0xC0}, {0x41, 0xC2, 0x42, 0x42, 0xC1, 0xC0}},
      {{0xFF, 0xFF, 0xFF}, {0xC2, 0xFF, 0xC1, 0xFF}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Encoded(c.line), c.code);
}

// The sixteen colours a 4-bit capture keeps exactly.
gdi::ColorRef Standard(int i) {
  // The index wraps modulo 16, so PaintTestPicture can pass stripe numbers and raw generator
  // values and still get one of the sixteen colours.
  const PcxColor c = kPcxVersion3Colors[static_cast<std::size_t>(i % 16)];
  return gdi::RGB(c.red, c.green, c.blue);
}

class PcxWriterTest : public ProgramTest {
 protected:
  void Resize(int width, int height) {
    // The whole client area is validated after resizing so that no pending paint is left to redraw
    // over the pixels PaintTestPicture writes.
    win::input::ResizeClient(Window(), width, height);
    win::ValidateRect(Window(), nullptr);
  }
  // Flat rows, stripes and busy rows in the sixteen standard colours, straight into the
  // window's pixels.
  void PaintTestPicture() {
    gdi::PixelBuffer& screen = *win::ClientBuffer(Window());
    // A fixed seed makes the busy rows the same on every run; each pixel advances the linear
    // congruential generator once.
    unsigned seed = 7;
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) {
        seed = seed * 1103515245u + 12345u;
        // Rows cycle in fives: row 0 is flat colour 9, row 1 has stripes eleven pixels wide (x =
        // 25 gives 25 / 11 = 2, colour 2), and the other three rows take bits 16 and up of the
        // generator.
        const int i = y % 5 == 0 ? 9 : y % 5 == 1 ? x / 11 : static_cast<int>(seed >> 16);
        screen.At(x, y) = Standard(i);
      }
  }
  win::headless::Script& Save(const std::string& name) {
    // The script is returned so a caller can chain a Do that checks the result after the dialog is
    // confirmed.
    return script().ChooseMenu(cmd::kSavePcx).SetText(file_dialog::kNameEdit, name).PressButton(
        file_dialog::kConfirm);
  }
  const gdi::PixelBuffer& Screen() { return *win::ClientBuffer(Window()); }
};

TEST_F(PcxWriterTest, SavedWindowReadsBackInPcxtoppmAndOurReader) {
  Start();
  struct Size {
    int width, height, bytesPerLine;
  };
  // bytesPerLine is the width rounded up to whole bytes of one bit per pixel: 640 gives 80, 17
  // gives (17 + 7) / 8 = 3, and 601 gives 608 / 8 = 76.
  for (const Size size : {Size{640, 400, 80}, Size{17, 9, 3}, Size{601, 33, 76}}) {
    const std::string name = "w" + std::to_string(size.width) + ".pcx";
    // Resizing and painting happen in a scripted step, so the picture is in place before the save
    // command reads the window.
    script().Do([this, size] {
      Resize(size.width, size.height);
      PaintTestPicture();
    });
    Save(name).Do([this, size, name] {
      SCOPED_TRACE(name);
      EXPECT_EQ(backend().MessageBoxes().back().caption, " OK ");
      EXPECT_EQ(backend().MessageBoxes().back().text, "PCX Image Saved...");
      const Bytes file = ReadBytes(name);
      ASSERT_GE(file.size(), 128u);
      const PcxHeader h = ParsePcxHeader(std::span<const std::uint8_t, 128>(file.data(), 128));
      EXPECT_EQ(h.manufacturer, 10);
      EXPECT_EQ(h.version, 5);
      EXPECT_EQ(h.encoding, 1);
      EXPECT_EQ(h.bitsPerPixel, 1);
      EXPECT_EQ(h.planes, 4);
      EXPECT_EQ(h.windowXMin, 0);
      EXPECT_EQ(h.windowXMax, size.width - 1);
      EXPECT_EQ(h.windowYMax, size.height - 1);
      // The resolution fields are expected to hold the window's size in pixels.
      EXPECT_EQ(h.horizontalResolution, size.width);
      EXPECT_EQ(h.verticalResolution, size.height);
      EXPECT_EQ(h.bytesPerLine, size.bytesPerLine);
      EXPECT_EQ(h.paletteInfo, 1);
      // Bytes 70 to 127 of the header, 58 in all, must be zero.
      EXPECT_EQ(std::count(file.begin() + 70, file.begin() + 128, 0), 58);  // filler
      // The file must decode to the screen both in netpbm's independent reader and in our own.
      ASSERT_TRUE(RunTool("pcxtoppm '" + name + "' > netpbm.ppm")) << "netpbm missing?";
      const auto netpbm = ReadPpm("netpbm.ppm");
      ASSERT_TRUE(netpbm);
      EXPECT_EQ(FirstDifference(Screen(), *netpbm), "");
      std::string messages;
      PcxImage reader([&](const char* m) { messages += m; });
      win::WindowDC dc = win::GetDC(Window());
      ASSERT_TRUE(reader.Load(name, dc.dc()));
      EXPECT_EQ(messages, "");
      EXPECT_EQ(reader.ColorCount(), 16);
      EXPECT_EQ(FirstDifference(Screen(), reader.Bitmap().AsBitmap()->pixels), "");
    });
  }
  Run();
}

TEST_F(PcxWriterTest, SaveQuestionsNamesAndFailures) {
  Start();
  fs::create_directory("folderpcx");
  std::ofstream("keep.pcx") << "old picture";
  // With a data file as the current path, the save dialog proposes NONAME.PCX rather than that
  // name.
  StoreText(doc().filePath, "GROWTH.DAT");
  // A data file's name: the dialog proposes NONAME.PCX.
  script().ChooseMenu(cmd::kSavePcx).Do([] {
    EXPECT_EQ(win::GetDlgItemText(win::headless::ActiveDialog(), file_dialog::kNameEdit),
              "NONAME.PCX");
  }).PressButton(file_dialog::kCancel).Do([&] {
    EXPECT_FALSE(fs::exists("NONAME.PCX"));
    // Cancelling writes nothing, but the proposed name stays in filePath.
    EXPECT_EQ(TextOf(doc().filePath), "NONAME.PCX");
  });
  // A name not ending in a letter or digit.
  Save("bad.").Do([&] {
    EXPECT_EQ(BoxTexts().back(), "Bad FileName: bad.");
    EXPECT_FALSE(fs::exists("bad."));
  });
  // An existing file: No keeps it.
  script().AnswerWhen("Replace keep.pcx", win::IDNO);
  Save("keep.pcx").Do([&] {
    EXPECT_EQ(backend().MessageBoxes().back().text, "Replace keep.pcx");
    EXPECT_EQ(backend().MessageBoxes().back().caption, "VORTELIN");
    EXPECT_EQ(backend().MessageBoxes().back().owner, Window());
    // 11 bytes is the length of "old picture", so the old file was kept.
    EXPECT_EQ(ReadBytes("keep.pcx").size(), 11u);
  });
  // A folder in the way: Yes, but the file cannot replace it; nothing is left behind.
  Save("folderpcx").Do([&] {
    EXPECT_EQ(backend().MessageBoxes().back().caption, "ERROR!");
    EXPECT_EQ(backend().MessageBoxes().back().text, "Cannot create PCX file...");
    EXPECT_TRUE(fs::is_directory("folderpcx"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++entries;
    // Only folderpcx and keep.pcx may remain (plus vortelin.cfg if present), so the failed save
    // left no temporary behind.
    EXPECT_EQ(entries, 2 + static_cast<int>(fs::exists("vortelin.cfg")));
  });
  Save("no_such_folder/x.pcx").Do([&] {
    EXPECT_EQ(backend().MessageBoxes().back().text, "Cannot create PCX file...");
  });
  // The write breaks off part-way (a file-size limit, as a full disk): the old file is whole.
  std::optional<testing_support::FileSizeLimit> limit;
  // The limit is set in a scripted step just before the save, so it applies only while the file is
  // written; the next step lifts it first.
  script().AnswerWhen("Replace other.pcx", win::IDYES).Do([&] {
    std::ofstream("other.pcx") << "old";
    limit.emplace(200);
    ASSERT_TRUE(limit->Active());
  });
  Save("other.pcx").Do([&] {
    limit.reset();
    EXPECT_EQ(backend().MessageBoxes().back().text,
              "Cannot write PCX file--disk full? No file changed...");
    EXPECT_EQ(ReadBytes("other.pcx").size(), 3u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++entries;
    // other.pcx is now the third entry; nothing else may have appeared.
    EXPECT_EQ(entries, 3 + static_cast<int>(fs::exists("vortelin.cfg")));
  });
  Run();
}

// A loaded picture keeps its real name, only the caption shows it in capitals: Save PCX
// proposes that name and asks before replacing it, and makes no second file.
TEST_F(PcxWriterTest, TheLoadedPictureIsProposedUnderItsOwnName) {
  Start();
  // A 40 by 30 one-plane 8-bit picture, every pixel index 5, with a 256-colour trailer.
  WriteBytes("pic.pcx",
             MakePcx(MakeHeader(8, 1, 40, 30), EncodePlain(Bytes(40 * 30, 5)), GreyishTrailer()));
  script().ChooseMenu(cmd::kLoadPcx).SetText(file_dialog::kNameEdit, "pic.pcx").PressButton(
      file_dialog::kConfirm).Do([&] {
    EXPECT_EQ(win::GetWindowText(Window()), "VORTELIN - PIC.PCX (40 x 30), 256 Colors");
  });
  script().AnswerWhen("Replace pic.pcx", win::IDYES);
  script().ChooseMenu(cmd::kSavePcx).Do([] {
    EXPECT_EQ(win::GetDlgItemText(win::headless::ActiveDialog(), file_dialog::kNameEdit),
              "pic.pcx");
  }).PressButton(file_dialog::kConfirm).Do([&] {
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_GE(texts.size(), 2u);
    // The replace question must come just before the success message.
    EXPECT_EQ(texts[texts.size() - 2], "Replace pic.pcx");
    EXPECT_EQ(texts.back(), "PCX Image Saved...");
    EXPECT_FALSE(fs::exists("PIC.PCX"));
    const Bytes file = ReadBytes("pic.pcx");
    ASSERT_GE(file.size(), 128u);
    EXPECT_EQ(file[65], 4) << "the window's 16-colour picture replaced the loaded one";
  });
  Run();
}

// A window without a client area has nothing to save: no file, and no word of success.
TEST_F(PcxWriterTest, AnEmptyWindowSavesNoPicture) {
  Start();
  // A client area of 0 by 0 pixels leaves nothing to encode.
  script().Do([this] { Resize(0, 0); });
  Save("empty.pcx").Do([&] {
    EXPECT_EQ(backend().MessageBoxes().back().caption, "ERROR!");
    EXPECT_EQ(backend().MessageBoxes().back().text, "Cannot create PCX file...");
    EXPECT_FALSE(fs::exists("empty.pcx"));
  });
  Run();
}

TEST_F(PcxWriterTest, ClipboardHoldsTheVisiblePartOfTheWindow) {
  Start();
  Bytes decoded;
  // Every value is below 0xC0, so EncodePlain writes the pixels as literal bytes, and the picture
  // is larger than the window.
  for (int i = 0; i < 900 * 700; ++i) decoded.push_back(static_cast<std::uint8_t>(i % 97));
  WriteBytes("big.pcx", MakePcx(MakeHeader(8, 1, 900, 700), EncodePlain(decoded), GreyishTrailer()));
  // Page Down and Right scroll the view before the copy, so the clipboard must match the shifted
  // window and not the picture's top-left corner.
  script().ChooseMenu(cmd::kLoadPcx).SetText(file_dialog::kNameEdit, "big.pcx").PressButton(
      file_dialog::kConfirm).Key(win::VK_NEXT).Key(win::VK_RIGHT).ChooseMenu(cmd::kCopyToClipboard)
      .Do([&] {
        EXPECT_EQ(doc().displayState, cmd::kCopyToClipboard);
        // The origin must have moved down, or the comparison below would not show that only the
        // visible part was copied.
        EXPECT_GT(Program().View().Origin().y, 0);
        const auto copied = win::GetClipboardBitmap();
        ASSERT_TRUE(copied);
        EXPECT_EQ(FirstDifference(Screen(), *copied), "");
        EXPECT_TRUE(win::IsClipboardFormatAvailable(win::CF_BITMAP));
      });
  Run();
}

}  // namespace
