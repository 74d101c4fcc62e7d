// A list box of the Qt backend filled an item at a time, as a file dialog lists a folder, until
// the window shows the items and answers again. Arguments: the number of items.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"

namespace {

void BM_FillListBox(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench_list_box";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  win::UseQtBackend(argc, argv);
  win::WindowClass cls;
  cls.name = "BENCH";
  cls.proc = win::DefWindowProc;
  win::RegisterClass(cls);
  const win::HWND main = win::CreateWindow("BENCH", "List", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                                           0, 0, 400, 300);
  const win::HWND list = win::CreateWindow("LISTBOX", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                           300, 200, main, win::HMENU{}, 9);
  std::vector<std::string> names;
  for (long i = 0; i < state.range(0); ++i) names.push_back("file" + std::to_string(i) + ".dat");
  for (auto _ : state) {
    win::SendMessage(list, win::LB_RESETCONTENT, 0, 0);
    for (const std::string& item : names)
      win::SendMessage(list, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(item.c_str()));
    QCoreApplication::processEvents();  // the program waits for input: the view catches up
  }
  win::DestroyWindow(main);
  win::ShutdownBackend();
}
BENCHMARK(BM_FillListBox)->Arg(8000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
