// A folder of 100,000 files listed into the open dialog's list box on the real (Qt) window: the
// view takes the listing in one step, instead of rebuilding itself for every name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <filesystem>
#include <string>

#include "file_dialogs/directory_listing.h"
#include "platform/backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

TEST(QtListing, AFolderOfAHundredThousandFilesIsShownInOneStep) {
  // The process id in the folder name keeps concurrent runs from sharing a folder.
  const fs::path dir = fs::temp_directory_path() / ("vortelin_listing_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  constexpr int kFiles = 100000;
  // Each file is created empty by opening it and closing it straight away.
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = (dir / ("f" + std::to_string(i) + ".dat")).string();
    ::close(::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  }
  const fs::path startedIn = fs::current_path();

  // Static, because Qt keeps using argc and argv after UseQtBackend returns, so they must outlive
  // this call.
  static int argc = 1;
  static char name[] = "qt_listing_test";
  static char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  win::WindowClass cls;
  cls.name = "LISTING";
  cls.proc = win::DefWindowProc;
  win::RegisterClass(cls);
  const win::HWND main =
      win::CreateWindow("LISTING", "Open", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 0, 0, 400, 300);
  // Ids 9 and 10 here are the control ids that ListDirectory is given below.
  win::CreateWindow("LISTBOX", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_VSCROLL, 0, 0, 300,
                    200, main, win::HMENU{}, 9);
  win::CreateWindow("STATIC", "", win::WS_CHILD | win::WS_VISIBLE, 0, 210, 300, 20, main,
                    win::HMENU{}, 10);
  // Lets Qt create and show the widgets before searching for the visible list view.
  QCoreApplication::processEvents();
  QListWidget* view = nullptr;
  // The list box shows up as the one visible QListWidget.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QListWidget*>(w); l && l->isVisible()) view = l;
  ASSERT_NE(view, nullptr);
  int insertions = 0;
  // Each rowsInserted signal marks one insertion batch. A count of one means the whole listing
  // went in at once.
  QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });

  ASSERT_TRUE(ListDirectory(main, (dir / "*.DAT").string(), 9, 10, 0x10, 64));
  QCoreApplication::processEvents();  // the program waits for the user again
  EXPECT_EQ(insertions, 1);
  // The .dat files match *.DAT regardless of case, and "[..]" is listed as well.
  EXPECT_EQ(view->count(), kFiles + 1);  // and "[..]"

  win::DestroyWindow(main);
  win::ShutdownBackend();
  // Returns to the starting directory before the folder is removed.
  fs::current_path(startedIn);
  fs::remove_all(dir);
}

}  // namespace
