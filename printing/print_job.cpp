/*
 * Runs the two printer jobs. Each job copies the printer's device and port into a JobState,
 * creates the modeless progress dialog whose procedure is bound to that JobState, and installs an
 * abort procedure that pumps messages through PumpWhilePrinting. Cancel in the dialog sets
 * `aborted`, so the next call of the abort procedure returns false. PrintGraph disables the main
 * window and hands the printer's page to the caller's drawing function, while PrintDib places the
 * bitmap with ComputePrintRect and sends it band by band through PrintBand. Scope guards restore
 * the window and remove the dialog on each return path.
 */
#include "printing/print_job.h"

#include <string>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "document/format_text.h"
#include "printing/print_band.h"
#include "printing/printer_entry.h"
#include "resources/print_dialogs.h"

using namespace print_dialogs;

namespace {

constexpr const char* kDirectDocumentName = "VORTELIN Print";
// Titles longer than 31 characters are cut by substr; shorter ones are kept whole.
constexpr std::size_t kTitleLength = 31;

// State of one job, shared by its dialog procedure and abort procedure.
struct JobState {
  // Set only by the dialog procedures on WM_COMMAND; read by the message pump and at the end of
  // each job.
  bool aborted = false;
  // Null before the dialog exists and after the direct dialog's Cancel clears it;
  // PumpWhilePrinting then dispatches every message normally.
  win::HWND dialog;
  std::string deviceName;
  std::string port;
};

// Takes and dispatches messages until the job is cancelled or the queue is empty; true while
// the job goes on.
bool PumpWhilePrinting(const JobState& job) {
  win::MSG msg;
  // PeekMessage does not wait, so the loop returns control to the printer driver as soon as the
  // queue is empty.
  while (!job.aborted && win::PeekMessage(msg, {}, 0, 0, win::PM_REMOVE)) {
    // Exit Program chosen during the print: the quit waits for the main loop, which ends the
    // program once the print is done.
    if (msg.message == win::WM_QUIT) {
      win::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // Messages for the dialog go through IsDialogMessage so its keyboard handling (Tab, Enter,
    // Esc) works; all others are translated and dispatched.
    if (!job.dialog || !win::IsDialogMessage(job.dialog, msg)) {
      win::TranslateMessage(msg);
      win::DispatchMessage(msg);
    }
  }
  return !job.aborted;
}

void ShowPrinter(GraphDocument& doc, const JobState& job, win::HWND dialog) {
  win::SetDlgItemText(dialog, kPrinterLine,
                      FormatScratchText(doc, "on %s on %s", job.deviceName.c_str(),
                                        job.port.c_str()));
}

// PRINTDLGPROC
win::BOOL DirectPrintDialog(GraphDocument& doc, JobState& job, win::HWND dialog,
                            win::UINT message) {
  if (message == win::WM_INITDIALOG) {
    win::SetWindowText(dialog, "VORTELIN -- Preparing for Print...");
    ShowPrinter(doc, job, dialog);
    // With Close greyed, the dialog's own buttons are the way to cancel.
    win::EnableMenuItem(win::GetSystemMenu(dialog, false), win::SC_CLOSE, win::MF_GRAYED);
    return 1;
  }
  // Any WM_COMMAND from the dialog counts as Cancel.
  if (message == win::WM_COMMAND) {
    job.aborted = true;
    // PrintGraph disabled the main window; it is re-enabled here because DirectPrintScope skips
    // its cleanup once `aborted` is set.
    win::EnableWindow(win::GetParent(dialog), true);
    win::DestroyWindow(dialog);
    // Clearing the handle keeps PumpWhilePrinting from routing messages to the destroyed dialog.
    job.dialog = win::HWND{};
    return 1;
  }
  return 0;
}

// MSPRINTABORTDLG
win::BOOL ScreenPrintDialog(GraphDocument& doc, JobState& job, win::HWND dialog,
                            win::UINT message) {
  if (message == win::WM_INITDIALOG) {
    ShowPrinter(doc, job, dialog);
    win::SetFocus(win::GetDlgItem(dialog, win::IDCANCEL));
    return 1;
  }
  if (message == win::WM_COMMAND) {
    job.aborted = true;
    // job.dialog keeps its value here, which is why DialogScope checks IsWindow before destroying
    // it.
    win::DestroyWindow(dialog);
    return 1;
  }
  return 0;
}

win::DialogProc Procedure(GraphDocument& doc, JobState& job,
                          win::BOOL (*procedure)(GraphDocument&, JobState&, win::HWND,
                                                 win::UINT)) {
  // doc and job are captured by reference; in both print functions the scope guard is declared
  // after job, so the dialog is gone before job is destroyed.
  return [&doc, &job, procedure](win::HWND dialog, win::UINT message, win::WPARAM, win::LPARAM) {
    return procedure(doc, job, dialog, message);
  };
}

// Ends a direct print however it ends (also when drawing is abandoned by a calculation
// error): the window enabled again and the dialog gone unless Cancel did both already.
class DirectPrintScope {
 public:
  DirectPrintScope(win::HWND window, JobState& job) : window_(window), job_(job) {}
  ~DirectPrintScope() {
    if (job_.aborted) return;
    win::EnableWindow(window_, true);
    if (job_.dialog) win::DestroyWindow(job_.dialog);
    job_.dialog = win::HWND{};
  }
  DirectPrintScope(const DirectPrintScope&) = delete;
  DirectPrintScope& operator=(const DirectPrintScope&) = delete;

 private:
  win::HWND window_;
  JobState& job_;
};

// Destroys a screen-print's dialog however the job ends.
class DialogScope {
 public:
  explicit DialogScope(win::HWND& dialog) : dialog_(dialog) {}
  ~DialogScope() {
    // IsWindow guards against a dialog that Cancel has already destroyed while the handle stayed
    // set.
    if (dialog_ && win::IsWindow(dialog_)) win::DestroyWindow(dialog_);
    dialog_ = win::HWND{};
  }
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

 private:
  win::HWND& dialog_;
};

}  // namespace

int PrintGraph(GraphDocument& doc, win::HWND window, const GraphPrinter& draw) {
  PrinterInUse printer = GetPrinterDC();
  // With no context the window was never disabled and no dialog exists, so there is nothing to
  // undo.
  if (!printer.dc) return kPrintFailed;
  win::PrinterDC& pdc = *printer.dc;
  const int width = gdi::GetDeviceCaps(pdc.Dc(), gdi::HORZRES);
  const int height = gdi::GetDeviceCaps(pdc.Dc(), gdi::VERTRES);

  JobState job;
  job.deviceName = printer.deviceName;
  job.port = printer.port;
  win::EnableWindow(window, false);
  // The guard is created right after the window is disabled, so every later return enables the
  // window again.
  DirectPrintScope scope(window, job);
  job.dialog =
      win::CreateDialog(kPrintingDialogName, window, Procedure(doc, job, DirectPrintDialog));
  // The abort procedure's int argument is ignored; only the cancel state decides.
  pdc.SetAbortProc([&job](int) { return PumpWhilePrinting(job); });

  // Here a result of zero counts as a failure too, unlike PrintDib, which tests only for negative
  // results.
  bool failed = pdc.StartDoc(kDirectDocumentName) <= 0;
  if (!failed) {
    const gdi::Rect page{0, 0, width, height};
    win::SetDlgItemText(job.dialog, kProgressLine, "Directing GDI Calls...");
    // The drawing gets the whole printable area, HORZRES x VERTRES in printer pixels.
    draw(pdc.Dc(), page);
    win::SetDlgItemText(job.dialog, kProgressLine, "Spooling...");
    // A document the driver could not finish (its file not written) is a failed print too.
    failed = pdc.NewFrame() <= 0 || pdc.EndDoc() <= 0;
  }
  // Failure is checked before cancellation, so a cancelled job whose NewFrame or EndDoc failed
  // returns kPrintFailed.
  if (failed) return kPrintFailed;
  return job.aborted ? kPrintCancelled : kPrintDone;
}

int ScreenPrint(GraphDocument& doc, win::HWND window, int area, int type, std::string_view title) {
  if (!window) return kScreenPrintNothingGiven;
  const std::optional<Dib> dib = CaptureWindowToDib(window, area);
  if (!dib) return kScreenPrintCannotCapture;
  return PrintDib(doc, &*dib, type, title);
}

int PrintDib(GraphDocument& doc, const Dib* dib, int type, std::string_view title) {
  if (!dib) return kScreenPrintNothingGiven;
  if (dib->block.empty()) return kScreenPrintCannotLock;
  PrinterInUse printer = GetPrinterDC();
  if (!printer.dc) return kScreenPrintNoPrinter;
  win::PrinterDC& pdc = *printer.dc;

  // COLORONCOLOR makes stretching drop or repeat whole rows and columns instead of blending
  // colours.
  gdi::SetStretchBltMode(pdc.Dc(), gdi::COLORONCOLOR);
  const gdi::Rect dest =
      ComputePrintRect(pdc.Dc(), type, DibWidth(dib->block), DibHeight(dib->block));

  JobState job;
  job.deviceName = printer.deviceName;
  job.port = printer.port;
  // The guard holds job.dialog by reference, so it sees the handle that is assigned next.
  DialogScope dialogScope(job.dialog);
  job.dialog = win::CreateDialog(kPrintingDialogName, win::GetFocus(),
                                 Procedure(doc, job, ScreenPrintDialog));
  const std::string cutTitle(title.substr(0, kTitleLength));
  win::SetDlgItemText(job.dialog, kTitleLine, FormatText("Printing '%s'", cutTitle.c_str()));
  job.aborted = false;

  // Each early return below gives its own result code; DialogScope still removes the dialog.
  if (pdc.SetAbortProc([&job](int) { return PumpWhilePrinting(job); }) < 0)
    return kScreenPrintCannotSetAbortProc;
  if (pdc.StartDoc(cutTitle) < 0) return kScreenPrintCannotStartDoc;

  int result = kScreenPrintDone;
  // Drivers that band get the picture clipped to each band; the others get one call over the whole
  // destination followed by NewFrame.
  if (pdc.QueryEscSupport(win::NEXTBAND)) {
    const bool bandInfo = pdc.QueryEscSupport(win::BANDINFO);
    int bandNumber = 0;
    for (;;) {
      gdi::Rect band;
      // An empty band rectangle marks the end of the page.
      if (pdc.NextBand(band) <= 0 || band.IsEmpty()) break;
      win::BandInfoRecord info;
      if (bandInfo) pdc.BandInfo(info);
      ++bandNumber;
      win::SetDlgItemText(job.dialog, kProgressLine,
                          FormatText("Printing Band Number %d", bandNumber));
      // A band that failed fails the print, whatever the bands after it do.
      const int bandResult = PrintBand(pdc.Dc(), dest, band, info.graphics, *dib);
      // The first non-zero result is kept: if band 1 gives 0, band 2 gives 9 and band 3 gives 0,
      // the print returns 9.
      if (result == kScreenPrintDone) result = bandResult;
    }
  } else {
    win::SetDlgItemText(job.dialog, kProgressLine, "Sending bitmap to printer...");
    // The destination is passed as the band too, so PrintBand's intersection is the whole
    // destination.
    result = PrintBand(pdc.Dc(), dest, dest, true, *dib);
    if (pdc.NewFrame() < 0) return kScreenPrintCannotEndPage;
  }
  // After Cancel, EndDoc is skipped and the result keeps whatever the bands gave.
  if (!job.aborted) {
    if (pdc.EndDoc() < 0) result = kScreenPrintCannotEndDoc;
  }
  return result;
}
