#include "platform/qt/qt_print_drivers.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/files.h"
#include "platform/qt/print_paper.h"
#include "platform/vector/vector_painter.h"

namespace win::qt {
namespace {

QString FromBytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// The page's pixels as an image, without a copy (ColorRef holds R, G, B from the lowest byte).
QImage PageImage(const gdi::PixelBuffer& page) {
  return QImage(reinterpret_cast<const uchar*>(page.Data()), page.Width(), page.Height(),
                static_cast<qsizetype>(page.Width()) * 4, QImage::Format_RGBX8888);
}

// Draws the page image over `target`. Qt reads the image when the page is finished, after the
// printer context has cleared its page for the next one: it gets a copy of its own.
// The pixels are the program's own colours: lossless (never JPEG).
void DrawPage(QPainter& painter, const gdi::PixelBuffer& page, const QRect& target) {
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawImage(target, PageImage(page).convertToFormat(QImage::Format_RGB888));
}

// The painter on the device's next page: begun on the first page, a new page after it.
bool TurnToNextPage(QPainter& painter, QPagedPaintDevice& device, int& pages) {
  if (pages == 0 ? !painter.begin(&device) : !device.newPage()) return false;
  ++pages;
  return true;
}

class PdfDriver final : public PrintDriver {
 public:
  explicit PdfDriver(std::string path) : path_(std::move(path)) {
    const PaperChoice paper = ReadPaperChoice();
    // What a printer that prints the file can be expected to reach.
    const double m = kDefaultMarginMillimetres;
    layout_ = QPageLayout(QPageSize(paper.size), paper.orientation, QMarginsF(m, m, m, m),
                          QPageLayout::Millimeter);
    // The page is the printable area inside the margins.
    const QRect printable = layout_.paintRectPixels(kDpi);
    format_ = PageFormat{printable.width(), printable.height(), kDpi, kDpi};
  }

  PageFormat Format() const override { return format_; }

  bool StartDoc(std::string_view name) override {
    // The file is made now, so that a folder that does not exist or may not be written, or a
    // read-only file, fails the start of the print and the user is told.
    file_ = std::make_unique<ReplacingFile>(path_);
    if (!file_->IsOpen()) {
      file_.reset();
      return false;
    }
    bytes_.clear();
    buffer_ = std::make_unique<QBuffer>(&bytes_);
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(kDpi);
    writer_->setTitle(FromBytes(name));
    writer_->setCreator(QStringLiteral("VORTELIN"));
    writer_->setPageLayout(layout_);
    pages_ = 0;
    return true;
  }

  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    if (!writer_ || !keepGoing()) return false;
    if (!TurnToNextPage(painter_, *writer_, pages_)) return false;
    DrawPage(painter_, page, QRect(0, 0, format_.width, format_.height));
    return keepGoing();
  }

  bool TakesVectors() const override { return true; }

  bool SendVectorPage(const gdi::VectorRecording& page, const gdi::PixelBuffer&,
                      const std::function<bool()>& keepGoing) override {
    if (!writer_ || !keepGoing()) return false;
    if (!TurnToNextPage(painter_, *writer_, pages_)) return false;
    vector_output::PaintRecording(painter_, page, vector_output::TextMode::Glyphs);
    return keepGoing();
  }

  bool EndDoc() override {
    if (!writer_) return false;
    if (pages_ == 0 && !painter_.begin(writer_.get())) return false;  // an empty page
    const bool ended = painter_.end();
    writer_.reset();
    buffer_.reset();
    const bool saved =
        ended && file_ &&
        file_->Write(std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size()))) &&
        file_->Commit();
    file_.reset();
    bytes_.clear();
    return saved;
  }

  void AbandonDoc() override {
    if (painter_.isActive()) painter_.end();
    writer_.reset();
    buffer_.reset();
    bytes_.clear();
    file_.reset();  // nothing of the document is left
  }

 private:
  static constexpr int kDpi = 300;
  std::string path_;
  std::unique_ptr<ReplacingFile> file_;
  PageFormat format_;
  QPageLayout layout_;
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  int pages_ = 0;
};

class CupsDriver final : public PrintDriver {
 public:
  explicit CupsDriver(const QPrinterInfo& info) : printer_(info, QPrinter::HighResolution) {
    const PaperChoice paper = ReadPaperChoice();
    printer_.setResolution(kDpi);
    printer_.setPageSize(QPageSize(paper.size));
    printer_.setPageOrientation(paper.orientation);
    printer_.setCopyCount(paper.copies);
    // The page is the area the printer can print (its margins), so nothing is cut.
    printer_.setFullPage(false);
    const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
    format_ = PageFormat{page.width(), page.height(), printer_.resolution(), printer_.resolution()};
  }

  PageFormat Format() const override { return format_; }

  bool StartDoc(std::string_view name) override {
    printer_.setDocName(FromBytes(name));
    pages_ = 0;
    return true;
  }

  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    if (!keepGoing()) return false;
    if (!TurnToNextPage(painter_, printer_, pages_)) return false;
    DrawPage(painter_, page, QRect(0, 0, format_.width, format_.height));
    return keepGoing();
  }

  // The printer gets vector pages and rasterises them at its own resolution.
  bool TakesVectors() const override { return true; }

  bool SendVectorPage(const gdi::VectorRecording& page, const gdi::PixelBuffer&,
                      const std::function<bool()>& keepGoing) override {
    if (!keepGoing()) return false;
    if (!TurnToNextPage(painter_, printer_, pages_)) return false;
    vector_output::PaintRecording(painter_, page, vector_output::TextMode::Glyphs);
    return keepGoing();
  }

  bool EndDoc() override {
    if (pages_ == 0) return true;  // nothing to send
    return painter_.end();
  }

  void AbandonDoc() override {
    if (painter_.isActive()) {
      printer_.abort();
      painter_.end();
    }
  }

 private:
  static constexpr int kDpi = 300;
  QPrinter printer_;
  PageFormat format_;
  QPainter painter_;
  int pages_ = 0;
};

}  // namespace

bool IsQtPrintDriver(std::string_view driver) {
  return driver == "pdf" || driver == "cups";
}

std::unique_ptr<PrintDriver> MakeQtPrintDriver(std::string_view driver, std::string_view device,
                                               std::string_view port) {
  if (driver == "pdf") {
    if (port.empty()) return nullptr;
    return std::make_unique<PdfDriver>(std::string(port));
  }
  if (driver == "cups") {
    const QPrinterInfo info = QPrinterInfo::printerInfo(FromBytes(device));
    if (info.isNull()) return nullptr;
    return std::make_unique<CupsDriver>(info);
  }
  return nullptr;
}

std::string DefaultCupsPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return {};
  const std::string name = info.printerName().toLocal8Bit().toStdString();
  return name + ",cups," + name;
}

}  // namespace win::qt
