#include "platform/web/web_print_driver.h"

#include <optional>
#include <string>

#include "platform/gdi/png_writer.h"
#include "platform/web/web_page.h"

namespace win::web {
namespace {

// 150 dots per inch: A4 or Letter pictures of about 2 megapixels, sharp on paper and quick to
// encode in the page.
constexpr int kDpi = 150;

class BrowserPrintDriver final : public PrintDriver {
 public:
  PageFormat Format() const override { return DefaultPageFormat(kDpi); }

  bool StartDoc(std::string_view) override {
    StartPrint();
    return true;
  }

  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    if (!keepGoing()) return false;
    const std::optional<std::string> png = gdi::EncodePng(page);
    if (!png) return false;
    AddPrintPage(*png);
    return keepGoing();
  }

  bool EndDoc() override {
    FinishPrint(true);
    return true;
  }

  void AbandonDoc() override { FinishPrint(false); }
};

}  // namespace

std::unique_ptr<PrintDriver> MakeBrowserPrintDriver() {
  return std::make_unique<BrowserPrintDriver>();
}

}  // namespace win::web
