// Printer device contexts and their escapes; the choice of driver for a profile entry.
#include "platform/printer.h"

#include <cstdlib>

#include "platform/png_print_driver.h"
#include "platform/printer_port.h"
#include "platform/profile.h"
#include "platform/window_system.h"

namespace win {

std::unique_ptr<PrintDriver> Backend::OpenPrintDriver(std::string_view, std::string_view,
                                                      std::string_view) {
  // The base backend offers no drivers, so opening any driver other than png fails with it.
  return nullptr;
}

PageFormat DefaultPageFormat(int dpi) {
  std::string locale;
  // The first variable that is set and non-empty decides; later ones are not looked at.
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // "en_US.UTF-8" and "fr_CA" choose Letter; any other locale, or none, chooses A4. At 300 dpi
  // Letter is 2550 x 3300 pixels.
  const bool letter = locale.find("_US") != std::string::npos ||
                      locale.find("_CA") != std::string::npos;
  // A4 is 210 x 297 mm, Letter 8.5 x 11 inches.
  if (letter) return PageFormat{dpi * 17 / 2, dpi * 11, dpi, dpi};
  // Truncated: A4 at 300 dpi is 2480 x 3507 pixels.
  return PageFormat{static_cast<int>(dpi * 210 / 25.4), static_cast<int>(dpi * 297 / 25.4), dpi,
                    dpi};
}

PrinterDC::PrinterDC(std::unique_ptr<PrintDriver> driver) : driver_(std::move(driver)) {
  const PageFormat f = driver_->Format();
  dc_ = gdi::CreatePageDC(f.width, f.height, f.dpiX, f.dpiY);
  if (driver_->TakesVectors()) {
    recording_ = std::make_unique<gdi::VectorRecording>(f.width, f.height);
    // Pen styles and brush patterns keep their size on the screen.
    recording_->SetStyleScale((f.dpiX + gdi::kScreenDpi / 2) / gdi::kScreenDpi);
    dc_->SetRecording(recording_.get());
  }
}

PrinterDC::~PrinterDC() {
  // A document still open when the context is destroyed is dropped, not delivered.
  if (started_ && !abandoned_) driver_->AbandonDoc();
  gdi::DeleteDC(dc_);
}

int PrinterDC::SetAbortProc(AbortProc proc) {
  abortProc_ = std::move(proc);
  return 1;
}

bool PrinterDC::KeepGoing() {
  if (abandoned_) return false;
  // The abort procedure is called with 0. After it says stop, abandoned_ short-circuits every
  // later check without calling it again.
  if (abortProc_ && !abortProc_(0)) {
    Abandon();
    return false;
  }
  return true;
}

void PrinterDC::Abandon() {
  if (started_ && !abandoned_) driver_->AbandonDoc();
  abandoned_ = true;
}

void PrinterDC::ClearPage() {
  dc_->Target().Fill(gdi::kWhite);
  if (recording_) recording_->Clear();
  dc_->SetSystemClip(std::nullopt);
  // Resetting bandTop_ makes the next NextBand start again at row 0.
  bandTop_ = -1;
}

int PrinterDC::StartDoc(std::string_view name) {
  // A second StartDoc while one is open is refused; EndDoc clears started_ so that a new document
  // may begin.
  if (started_) return SP_ERROR;
  if (!driver_->StartDoc(name)) return SP_ERROR;
  started_ = true;
  abandoned_ = false;
  ClearPage();
  return 1;
}

int PrinterDC::NewFrame() {
  if (!started_) return SP_ERROR;
  // Escapes of an abandoned document succeed quietly, as the header's contract says.
  if (abandoned_) return 1;
  if (!KeepGoing()) return 1;
  const auto keepGoing = [this] { return KeepGoing(); };
  const bool sent = recording_ ? driver_->SendVectorPage(*recording_, dc_->Target(), keepGoing)
                               : driver_->SendPage(dc_->Target(), keepGoing);
  // abandoned_ is checked before the send result, so an abort during sending returns 1 rather than
  // an error.
  if (abandoned_) return 1;
  // On failure the page is not cleared, so its drawing stays.
  if (!sent) return SP_ERROR;
  ClearPage();
  return 1;
}

int PrinterDC::EndDoc() {
  if (!started_) return SP_ERROR;
  // The document counts as ended even when the driver's EndDoc fails.
  started_ = false;
  if (abandoned_) return 1;
  return driver_->EndDoc() ? 1 : SP_ERROR;
}

bool PrinterDC::QueryEscSupport(int escape) const {
  switch (escape) {
    case NEWFRAME:
    case QUERYESCSUPPORT:
    case SETABORTPROC:
    case STARTDOC:
    case ENDDOC:
      return true;
    case NEXTBAND:
    case BANDINFO:
      // The band escapes are offered only by drivers that hand out bands.
      return driver_->BandHeight() > 0;
    default:
      return false;
  }
}

int PrinterDC::NextBand(gdi::Rect& band) {
  band = gdi::Rect{};
  if (!started_ || driver_->BandHeight() <= 0) return SP_ERROR;
  if (abandoned_ || !KeepGoing()) return SP_APPABORT;
  const gdi::PixelBuffer& page = dc_->Target();
  // The first band of a page starts at row 0; each later band starts at the previous band's
  // bottom.
  const int top = bandTop_ < 0 ? 0 : band_.bottom;
  // With a page height of 3507 and bands=1000, the calls give rows 0-1000, 1000-2000, 2000-3000
  // and 3000-3507; the fifth call sends the page and returns an empty band.
  if (top >= page.Height()) {
    // The last band is done: the driver ends the page itself.
    dc_->SetSystemClip(std::nullopt);
    const auto keepGoing = [this] { return KeepGoing(); };
    const bool sent = recording_ ? driver_->SendVectorPage(*recording_, page, keepGoing)
                                 : driver_->SendPage(page, keepGoing);
    if (abandoned_) return SP_APPABORT;
    if (!sent) return SP_ERROR;
    ClearPage();
    return 1;
  }
  bandTop_ = top;
  band_ = gdi::Rect{0, top, page.Width(), std::min(page.Height(), top + driver_->BandHeight())};
  dc_->SetSystemClip(band_);
  band = band_;
  return 1;
}

int PrinterDC::BandInfo(BandInfoRecord& info) const {
  // Without bands, info is left untouched and 0 is returned.
  if (driver_->BandHeight() <= 0) return 0;
  info.graphics = true;
  info.text = true;
  info.rect = band_;
  return 1;
}

std::unique_ptr<PrintDriver> OpenPrintDriver(std::string_view driver, std::string_view device,
                                             std::string_view entryPort) {
  // The entry's port is decoded once, before either the png driver or the backend sees it.
  const std::string port = DecodePrinterPort(entryPort);
  if (driver == "png") return MakePngPrintDriver(device, port);
  if (!detail::HasSystem()) return nullptr;
  return detail::System().backend().OpenPrintDriver(driver, device, port);
}

bool IsPrintDriver(std::string_view driver) {
  if (driver == "png") return true;
  return detail::HasSystem() && detail::System().backend().HasPrintDriver(driver);
}

std::unique_ptr<PrinterDC> CreatePrinterDC(std::string_view driver, std::string_view device,
                                           std::string_view port) {
  std::unique_ptr<PrintDriver> d = OpenPrintDriver(driver, device, port);
  if (!d) return nullptr;
  const PageFormat f = d->Format();
  // A driver reporting a non-positive size or resolution gets no context, since no page buffer
  // could be made.
  if (f.width <= 0 || f.height <= 0 || f.dpiX <= 0 || f.dpiY <= 0) return nullptr;
  return std::make_unique<PrinterDC>(std::move(d));
}

std::string SystemDefaultPrinter() {
  if (!detail::HasSystem()) return {};
  return detail::System().backend().DefaultPrinter();
}

PrinterSetupResult PrinterSetupDialog(HWND owner, std::string_view device, std::string_view driver,
                                      std::string_view port) {
  const bool choosesAnyway =
      detail::HasSystem() && detail::System().backend().ChoosesPrintersFromNothing();
  // A backend that lists printers itself offers setup even when the entry's driver is unknown.
  if (!IsPrintDriver(driver) && !choosesAnyway) return PrinterSetupResult::NoDriver;
  const std::optional<PrinterChoice> choice =
      detail::System().backend().PrinterSetup(owner, device, driver, DecodePrinterPort(port));
  if (!choice) return PrinterSetupResult::Unchanged;
  const std::string entry =
      choice->device + "," + choice->driver + "," + EncodePrinterPort(choice->port);
  // The entry is written as "device,driver,port", with the port encoded.
  if (!WriteProfileString("windows", "device", entry)) return PrinterSetupResult::SaveFailed;
  return PrinterSetupResult::Changed;
}

}  // namespace win
