#pragma once
// Printers: a printer device context is a page-sized pixel buffer at the printer's resolution
// (one page in memory at a time) together with the printer escapes the program sends. Finished
// pages go to a print driver: "png" (one PNG per page into the port folder) lives here; "pdf"
// and "cups" come from the backend. A driver that takes vectors makes the context a vector
// device: the page is also recorded as drawing operations, which the driver receives.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/gdi/vector_recording.h"
#include "platform/handles.h"

namespace win {

// Escape numbers, for QueryEscSupport.
enum : int {
  NEWFRAME = 1,
  NEXTBAND = 3,
  QUERYESCSUPPORT = 8,
  SETABORTPROC = 9,
  STARTDOC = 10,
  ENDDOC = 11,
  BANDINFO = 24,
};
// What an escape returns when the abort procedure abandoned the job.
constexpr int SP_APPABORT = -2;
constexpr int SP_ERROR = -1;

// The page a printer context draws on: the printable area of the sheet.
struct PageFormat {
  int width = 0;  // pixels
  int height = 0;
  int dpiX = 300;
  int dpiY = 300;
  int marginX = 0;  // where the printable area begins on the sheet (left and right margin)
  int marginY = 0;  // (top and bottom margin)
};

// The margins of a page that no printer reports (pdf and png drivers), in millimetres.
constexpr int kDefaultMarginMillimetres = 10;

// A4 or Letter at `dpi`, chosen by the locale's paper (LC_PAPER, LC_ALL, LANG: US and Canada
// use Letter).
[[nodiscard]] PageFormat DefaultPageFormat(int dpi = 300);

// Where a printer's finished pages go. `keepGoing` is the abort procedure: a driver that works
// for a while calls it between steps and stops (returning false) when it says so.
class PrintDriver {
 public:
  virtual ~PrintDriver() = default;
  [[nodiscard]] virtual PageFormat Format() const = 0;
  // Band height in pixels when the driver hands out bands; 0 when it takes whole pages.
  [[nodiscard]] virtual int BandHeight() const { return 0; }
  virtual bool StartDoc(std::string_view name) = 0;
  virtual bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) = 0;
  // Whether pages come as vectors (SendVectorPage) rather than pixels.
  [[nodiscard]] virtual bool TakesVectors() const { return false; }
  // The page as recorded, with its pixels beside it.
  virtual bool SendVectorPage(const gdi::VectorRecording& page, const gdi::PixelBuffer& pixels,
                              const std::function<bool()>& keepGoing) {
    (void)page;
    return SendPage(pixels, keepGoing);
  }
  virtual bool EndDoc() = 0;
  // Drops the document begun (nothing of it is delivered).
  virtual void AbandonDoc() = 0;
};

// The 12-byte record of BANDINFO.
struct BandInfoRecord {
  bool graphics = true;
  bool text = true;
  gdi::Rect rect;
};

using AbortProc = std::function<bool(int code)>;

// A printer device context. The escapes return a positive value on success. When the abort
// procedure says stop, the job is abandoned quietly: the escape that asked still returns 1
// (NEXTBAND returns SP_APPABORT), nothing of the document is delivered and later escapes of
// it do nothing.
class PrinterDC {
 public:
  explicit PrinterDC(std::unique_ptr<PrintDriver> driver);
  ~PrinterDC();
  PrinterDC(const PrinterDC&) = delete;
  PrinterDC& operator=(const PrinterDC&) = delete;

  [[nodiscard]] gdi::DeviceContext& Dc() { return *dc_; }
  // Whether the page is recorded as vectors for the driver.
  [[nodiscard]] bool IsVectorDevice() const { return recording_ != nullptr; }

  int SetAbortProc(AbortProc proc);
  int StartDoc(std::string_view name);
  // Ends the page: hands it to the driver and starts a blank one.
  int NewFrame();
  int EndDoc();
  [[nodiscard]] bool QueryEscSupport(int escape) const;
  // The next band of the page (clipping drawing to it); an empty band after the last one, when
  // the page has been sent.
  int NextBand(gdi::Rect& band);
  int BandInfo(BandInfoRecord& info) const;

 private:
  bool KeepGoing();
  void Abandon();
  void ClearPage();

  std::unique_ptr<PrintDriver> driver_;
  std::unique_ptr<gdi::DeviceContext> dc_;
  std::unique_ptr<gdi::VectorRecording> recording_;
  AbortProc abortProc_;
  bool started_ = false;
  bool abandoned_ = false;
  int bandTop_ = -1;  // top of the current band; -1 before the first band of a page
  gdi::Rect band_;
};

// The printer context for a profile entry's parts; none when the driver is unknown or refuses.
// The port is as the entry holds it (see printer_port.h): a file driver gets it decoded.
[[nodiscard]] std::unique_ptr<PrinterDC> CreatePrinterDC(std::string_view driver,
                                                         std::string_view device,
                                                         std::string_view port);
// The driver for `driver` (png here, others from the backend); none when unknown or refused.
[[nodiscard]] std::unique_ptr<PrintDriver> OpenPrintDriver(std::string_view driver,
                                                           std::string_view device,
                                                           std::string_view port);
// Whether a driver of that name can be loaded.
[[nodiscard]] bool IsPrintDriver(std::string_view driver);

// The system's default printer as a profile entry ("device,driver,port"), or empty text. Used
// when the profile has no printer entry.
[[nodiscard]] std::string SystemDefaultPrinter();

// SaveFailed: the choice could not be written to the profile, which keeps its old entry.
enum class PrinterSetupResult { NoDriver, Unchanged, Changed, SaveFailed };
// The printer configuration the platform offers for the printer of the entry (a backend that
// lists the printers offers it also without a usable entry); a choice the user confirms is
// written back to the profile's "device" entry of section "windows", its port encoded so that
// blanks and commas in a path survive the entry's reader.
PrinterSetupResult PrinterSetupDialog(HWND owner, std::string_view device, std::string_view driver,
                                      std::string_view port);

}  // namespace win
