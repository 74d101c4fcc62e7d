/*
 * Checks the point, bar and pie data file loaders as commands: the box and beep for files that
 * cannot be opened, for paths that are no regular file or are too large, for a good load and for
 * an error inside the file. It also checks the header parser's graph-type error. Each test writes
 * its files into a temporary folder, stores the path in filePath and passes that text back to the
 * loader as the chosen path. A recording backend collects the boxes and beeps, and each refused
 * load is compared field by field with a copy taken before it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "data_graphs/data_file_loaders.h"
#include "data_graphs/header_line.h"
#include "tests/support/recording_backend.h"

namespace fs = std::filesystem;

namespace {

// Every field a data file can set.
auto LoadedFields(const GraphDocument& d) {
  // A tuple of references to every loadable field, so two documents can be compared with a single
  // ==.
  return std::tie(d.pointCount, d.xValues, d.yValues, d.pointSymbols, d.chartValues,
                  d.barGroupCount, d.samplesPerGroup, d.sliceCount, d.itemTitles, d.legendTitles,
                  d.mainTitle, d.horizontalTitle, d.verticalTitle, d.colorSlots, d.fillPatterns,
                  d.backgroundColor, d.xMin, d.xMax, d.yMin, d.yMax, d.showGrid, d.connectLines,
                  d.showSymbols, d.polarInputFormat, d.logStyle, d.style3D, d.autoScaling);
}

class DataFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDocumentDefaults(*doc_);
    backend_ = &InstallRecordingBackend(*doc_);
    // The process id keeps test binaries that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("vortelin-load-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    win::ShutdownBackend();
  }
  void UseFile(const std::string& name, const std::string& contents) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << contents;
    StoreText(doc_->filePath, path.string());
    // Fails when StoreText cut the path to filePath's size, since the loader would then look for
    // another name.
    ASSERT_EQ(TextOf(doc_->filePath), path.string()) << "test path too long for filePath";
  }
  // The name the open dialog chose, as the command hands it to the loader.
  [[nodiscard]] fs::path Chosen() const { return std::string(TextOf(doc_->filePath)); }
  // Expects exactly one box. at(0) throws, rather than reading past the end, when none was shown.
  const win::MessageBoxRequest& OnlyBox() {
    EXPECT_EQ(backend_->boxes.size(), 1u);
    return backend_->boxes.at(0);
  }
  std::unique_ptr<GraphDocument> doc_ = std::make_unique<GraphDocument>();
  RecordingBackend* backend_ = nullptr;
  fs::path dir_;
};

TEST_F(DataFileCommands, FilesThatCannotBeOpened) {
  struct Case {
    std::int16_t (*load)(GraphDocument&, DisplayState, const fs::path&);
    DisplayState kind;
    const char* message;
  };
  // The bar loader's text differs from the other two, with a leading space and "Cannot".
  const Case cases[] = {
      {LoadPointFile, display::kDrawXYLine, "Unable to Open File: NOPE.DAT"},
      {LoadBarFile, display::kDrawBar, " Cannot Open File: NOPE.DAT"},
      {LoadPieFile, display::kDrawPie, "Unable to Open File: NOPE.DAT"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so OnlyBox and the beep count see just this load.
    backend_->boxes.clear();
    backend_->beeps.clear();
    StoreText(doc_->filePath, "NOPE.DAT");
    EXPECT_EQ(c.load(*doc_, c.kind, Chosen()), -1);
    EXPECT_EQ(OnlyBox().caption, "Error");
    EXPECT_EQ(OnlyBox().text, c.message);
    EXPECT_EQ(backend_->beeps.size(), 1u);
    // A failed load leaves lastGraphKind at the negated kind it was asked for.
    EXPECT_EQ(doc_->lastGraphKind, -c.kind);
  }
  backend_->boxes.clear();
  StoreText(doc_->filePath, dir_.string());  // a directory is no data file
  EXPECT_EQ(LoadPointFile(*doc_, display::kDrawXYLine, Chosen()), -1);
  EXPECT_EQ(OnlyBox().text, "Unable to Open File: " + dir_.string());
}

TEST_F(DataFileCommands, WhatIsNoDataFileIsRefusedAtOnceAndChangesNothing) {
  const fs::path fifo = dir_ / "PIPE.DAT";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: reading it would wait for ever
  const fs::path sparse = dir_ / "HUGE.DAT";
  std::ofstream(sparse) << "#GRAPH=XY\n1 2 *\n";
  fs::resize_file(sparse, std::uintmax_t{1} << 30);  // 1 GB, nearly all of it a hole
  struct Loader {
    std::int16_t (*load)(GraphDocument&, DisplayState, const fs::path&);
    DisplayState kind;
    std::string openError;
  };
  const Loader loaders[] = {
      {LoadPointFile, display::kDrawXYLine, "Unable to Open File: "},
      {LoadBarFile, display::kDrawBar, " Cannot Open File: "},
      {LoadPieFile, display::kDrawPie, "Unable to Open File: "},
  };
  struct Input {
    fs::path path;
    bool tooLarge;
  };
  // The FIFO, the folder and /dev/zero must be refused with the open error, and only the sparse
  // file with the size error. None of them may change a loaded field.
  const Input inputs[] = {{fifo, false}, {dir_, false}, {"/dev/zero", false}, {sparse, true}};
  for (const Loader& l : loaders) {
    for (const Input& in : inputs) {
      SCOPED_TRACE(l.openError + in.path.string());
      backend_->boxes.clear();
      StoreText(doc_->filePath, in.path.string());
      // A full copy of the document taken before the load, for the field comparison below.
      const auto before = std::make_unique<GraphDocument>(*doc_);
      EXPECT_EQ(l.load(*doc_, l.kind, Chosen()), -1);
      EXPECT_EQ(OnlyBox().caption, "Error");
      EXPECT_EQ(OnlyBox().text, in.tooLarge
                                    ? "File Too Large (over 1 MB), Not Loaded: " + in.path.string()
                                    : l.openError + in.path.string());
      EXPECT_TRUE(LoadedFields(*doc_) == LoadedFields(*before));
    }
  }
}

TEST_F(DataFileCommands, SuccessShowsTheNote) {
  UseFile("PIE.DAT", "#GRAPH=PIE\n1\n2\n3\n");
  EXPECT_EQ(LoadPieFile(*doc_, display::kDrawPie, Chosen()), 0);
  EXPECT_EQ(OnlyBox().caption, " Data Loaded OK ");
  EXPECT_EQ(OnlyBox().text, "Loaded:  Data for 3 Pie Sections");
  // The note is a system-modal information box with only an OK button, and a good load gives no
  // beep.
  EXPECT_EQ(OnlyBox().style, win::MB_OK | win::MB_ICONINFORMATION | win::MB_SYSTEMMODAL);
  EXPECT_TRUE(backend_->beeps.empty());
  EXPECT_EQ(doc_->sliceCount, 3);
}

TEST_F(DataFileCommands, ErrorInTheFileIsReportedOnce) {
  // An unknown option on the second line must give one box, naming the option and the line, and
  // one beep.
  UseFile("BAR.DAT", "#GRAPH=BAR\n#OPTION=GRID^XYZ^\n1 2\n");
  EXPECT_EQ(LoadBarFile(*doc_, display::kDrawBar, Chosen()), -1);
  EXPECT_EQ(OnlyBox().caption, "Error");
  EXPECT_EQ(OnlyBox().text, "Invalid Option [XYZ] Near Line #2");
  EXPECT_EQ(backend_->beeps.size(), 1u);
}

TEST_F(DataFileCommands, ParseHeaderLineReportsItsError) {
  // The same header line returns 0 with a third argument of 1 and 12 with 2. Only the second call
  // shows a box.
  doc_->lastGraphKind = -223;
  EXPECT_EQ(ParseHeaderLine(*doc_, "#GRAPH = XY\n", 1), 0);
  EXPECT_TRUE(backend_->boxes.empty());
  EXPECT_EQ(ParseHeaderLine(*doc_, "#GRAPH = XY\n", 2), 12);
  EXPECT_EQ(OnlyBox().text, "Wrong Graph Type!");
}

}  // namespace
