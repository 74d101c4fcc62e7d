// Printer Setup on the Qt backend, from a profile without any printer entry: choosing a PDF
// file, paper and orientation saves a working entry, and the pdf driver then uses that paper.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>

#include "platform/backend.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_print_drivers.h"

namespace {

template <typename T>
T* Named(QWidget* dialog, const char* name) {
  for (T* w : dialog->findChildren<T*>())
    if (w->accessibleName() == QLatin1String(name)) return w;
  return nullptr;
}

TEST(QtPrinterSetup, WorksFromNothingAndSavesWhatTakesEffect) {
  static int argc = 1;
  static char name[] = "qt_printer_setup_test";
  static char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  const auto dir = std::filesystem::temp_directory_path() / "vortelin-printer-setup";
  std::filesystem::create_directories(dir);
  win::SetProfilePath(dir / "win.ini");
  std::filesystem::remove(dir / "win.ini");
  // A folder whose name has a blank and a comma, which the entry's reader would split at.
  std::filesystem::create_directories(dir / "My pages, 2");
  const std::string pdf = (dir / "My pages, 2" / "graph.pdf").string();

  QStringList buttonTexts;
  bool copiesOffered = true;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* printers = Named<QComboBox>(dialog, "Printer");
    ASSERT_NE(printers, nullptr);
    printers->setCurrentText("PDF file");
    copiesOffered = Named<QSpinBox>(dialog, "Copies")->isEnabled();
    Named<QLineEdit>(dialog, "PDF file")->setText(QString::fromStdString(pdf));
    Named<QComboBox>(dialog, "Paper")->setCurrentText("Letter");
    Named<QComboBox>(dialog, "Orientation")->setCurrentText("Landscape");
    auto* box = dialog->findChild<QDialogButtonBox*>();
    for (QAbstractButton* b : box->buttons()) buttonTexts.push_back(b->text().remove('&'));
    box->button(QDialogButtonBox::Save)->click();
  });
  EXPECT_EQ(win::PrinterSetupDialog(win::HWND{}, "", "", ""), win::PrinterSetupResult::Changed);
  EXPECT_TRUE(buttonTexts.contains("Save")) << buttonTexts.join(",").toStdString();
  EXPECT_FALSE(buttonTexts.contains("Print"));
  EXPECT_FALSE(copiesOffered) << "a PDF file has no copies";
  EXPECT_EQ(win::GetProfileString("windows", "device", ""),
            "PDF,pdf," + dir.string() + "/My%20pages%2C%202/graph.pdf");

  // Letter across, inside 10 mm margins, at 300 dpi (Qt keeps the sheet in points).
  const auto driver = win::qt::MakeQtPrintDriver("pdf", "PDF", pdf);
  ASSERT_NE(driver, nullptr);
  const win::PageFormat page = driver->Format();
  EXPECT_NEAR(page.width, (279.4 - 20) * 300 / 25.4, 4);
  EXPECT_NEAR(page.height, (215.9 - 20) * 300 / 25.4, 4);
  win::ShutdownBackend();
  std::filesystem::remove_all(dir);
}

}  // namespace
