/*
 * A modal dialog in which the user picks a CUPS queue or a PDF file path, together with paper,
 * orientation and copies. On Save the paper settings go straight to the profile through
 * WritePaperChoice, while the printer is handed back to the caller as a PrinterChoice. The
 * constructor builds the widgets, preselects from the current entry and the saved paper, and only
 * then connects the signals. Because of that order the preselection does not run Enable, so Enable
 * is called once at the end.
 */
#include "platform/qt/qt_printer_setup.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

#include "platform/qt/print_paper.h"

namespace win::qt {
namespace {

// PdfChosen compares the combo box's text with this label, so the text alone marks the PDF entry,
// which is appended after the queue names.
const QString kPdfChoice = QStringLiteral("PDF file");

// Profile entries and paths are converted with the locale's 8-bit encoding here, unlike the
// code-page FromBytes of qt_widgets.cpp.
QString FromBytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToBytes(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

class PrinterSetupWindow : public QDialog {
 public:
  PrinterSetupWindow(QWidget* parent, std::string_view device, std::string_view driver,
                     std::string_view port)
      : QDialog(parent) {
    setWindowTitle(QStringLiteral("Printer Setup"));
    printers_ = new QComboBox(this);
    printers_->setAccessibleName(QStringLiteral("Printer"));
    printers_->addItems(QPrinterInfo::availablePrinterNames());
    printers_->addItem(kPdfChoice);
    path_ = new QLineEdit(this);
    path_->setAccessibleName(QStringLiteral("PDF file"));
    browse_ = new QPushButton(QStringLiteral("Browse..."), this);
    paper_ = new QComboBox(this);
    paper_->setAccessibleName(QStringLiteral("Paper"));
    paper_->addItems(PaperNames());
    orientation_ = new QComboBox(this);
    orientation_->setAccessibleName(QStringLiteral("Orientation"));
    orientation_->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    copies_ = new QSpinBox(this);
    copies_->setAccessibleName(QStringLiteral("Copies"));
    // QSpinBox clamps a saved copy count outside 1 to 99 when Preselect sets it.
    copies_->setRange(1, 99);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(path_);
    fileRow->addWidget(browse_);
    // Constructed with the dialog as parent, the form becomes its layout, and the widgets parented
    // to the dialog are freed with it.
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Printer:"), printers_);
    form->addRow(QStringLiteral("PDF &file:"), fileRow);
    form->addRow(QStringLiteral("P&aper:"), paper_);
    form->addRow(QStringLiteral("&Orientation:"), orientation_);
    form->addRow(QStringLiteral("&Copies:"), copies_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);

    Preselect(device, driver, port);
    connect(printers_, &QComboBox::currentTextChanged, this, [this] { Enable(); });
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Save(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Enable();
  }

  [[nodiscard]] const PrinterChoice& Choice() const { return choice_; }

 private:
  [[nodiscard]] bool PdfChosen() const { return printers_->currentText() == kPdfChoice; }

  // Order of preference: the PDF entry when the driver is "pdf", else the entry's queue if it is
  // listed, else the system default queue. If none of these applies, the combo box stays on its
  // first item, which is the first queue, or "PDF file" when there are no queues.
  void Preselect(std::string_view device, std::string_view driver, std::string_view port) {
    if (driver == "pdf") {
      printers_->setCurrentText(kPdfChoice);
      path_->setText(FromBytes(port));
    } else if (const int i = printers_->findText(FromBytes(device)); i >= 0) {
      printers_->setCurrentIndex(i);
    } else if (const QString queue = QPrinterInfo::defaultPrinterName(); !queue.isEmpty()) {
      printers_->setCurrentText(queue);
    }
    const PaperChoice choice = ReadPaperChoice();
    paper_->setCurrentText(PaperNameOf(choice.size));
    // Index 0 is Portrait and 1 is Landscape, the order in which the items were added; Save reads
    // the same mapping back.
    orientation_->setCurrentIndex(choice.orientation == QPageLayout::Landscape ? 1 : 0);
    copies_->setValue(choice.copies);
  }

  // Only what takes effect for the printer chosen: a path for a PDF file, copies for a queue.
  void Enable() {
    // Enable is connected to currentTextChanged, so switching the printer flips these at once.
    path_->setEnabled(PdfChosen());
    browse_->setEnabled(PdfChosen());
    copies_->setEnabled(!PdfChosen());
  }

  void Browse() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("PDF file"), path_->text(), QStringLiteral("PDF files (*.pdf)"));
    if (!chosen.isEmpty()) path_->setText(chosen);
  }

  // With an empty or blank path a warning is shown and the dialog stays open without accepting, so
  // the caller never receives a PDF choice without a path.
  void Save() {
    if (PdfChosen()) {
      const QString path = path_->text().trimmed();
      if (path.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Choose a PDF file."));
        return;
      }
      choice_ = PrinterChoice{"PDF", "pdf", ToBytes(path)};
    } else {
      const std::string queue = ToBytes(printers_->currentText());
      // For a queue the device and the port are both its name, for example "lab,cups,lab" once
      // joined.
      choice_ = PrinterChoice{queue, "cups", queue};
    }
    PaperChoice choice;
    choice.size = PaperSizeOf(paper_->currentText());
    choice.orientation =
        orientation_->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    choice.copies = copies_->value();
    // The paper is written here, before accept, and the copies are written even when the PDF entry
    // has the spin box disabled.
    WritePaperChoice(choice);
    accept();
  }

  QComboBox* printers_;
  QLineEdit* path_;
  QPushButton* browse_;
  QComboBox* paper_;
  QComboBox* orientation_;
  QSpinBox* copies_;
  PrinterChoice choice_;
};

}  // namespace

std::optional<PrinterChoice> RunPrinterSetupDialog(QWidget* parent, std::string_view device,
                                                   std::string_view driver, std::string_view port) {
  PrinterSetupWindow window(parent, device, driver, port);
  // Cancel or closing the window gives nullopt, and nothing has been written to the profile,
  // because WritePaperChoice only runs in Save.
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  return window.Choice();
}

}  // namespace win::qt
