/*
 * Builds a print driver that saves each finished page as a PNG in the folder named by the port.
 * MakePngPrintDriver reads the dpi=, size= and bands= words of the device name into a PageFormat.
 * StartDoc checks that the folder is writable. SendPage encodes each page, padded to the whole
 * sheet when the format has margins, and stores it under the first free page-NNNN.png name. The
 * driver remembers each path so that AbandonDoc can delete them, while EndDoc only forgets them
 * and leaves the files in place.
 */
#include "platform/png_print_driver.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/gdi/png_writer.h"

namespace win {
namespace {

// "WxH" into two positive numbers.
bool ParsePair(std::string_view text, int& a, int& b) {
  int x = 0;
  int y = 0;
  char sep = 0;
  std::istringstream in{std::string(text)};
  // The separator must be a lower-case 'x' and each side must be 1 to 20000. Text after the second
  // number is ignored, so "600x300dpi" is accepted. On failure the outputs are untouched and
  // earlier values stand.
  if (!(in >> x >> sep >> y) || sep != 'x' || x <= 0 || y <= 0 || x > 20000 || y > 20000)
    return false;
  a = x;
  b = y;
  return true;
}

class PngPrintDriver final : public PrintDriver {
 public:
  PngPrintDriver(PageFormat format, int bandHeight, std::filesystem::path folder)
      : format_(format), bandHeight_(bandHeight), folder_(std::move(folder)) {}

  PageFormat Format() const override { return format_; }
  int BandHeight() const override { return bandHeight_; }

  bool StartDoc(std::string_view) override {
    written_.clear();
    std::error_code ec;
    // A folder it may not write would take no page: the start of the print says so.
    return std::filesystem::is_directory(folder_, ec) && ::access(folder_.c_str(), W_OK | X_OK) == 0;
  }

  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    if (!keepGoing()) return false;
    // Only the default format sets margins; an explicit size= page is written as it is.
    const std::optional<std::string> png =
        gdi::EncodePng(format_.marginX > 0 || format_.marginY > 0 ? OnSheet(page) : page);
    if (!png) return false;
    const std::filesystem::path path = WriteUnderFreeName(*png);
    if (path.empty()) return false;
    written_.push_back(path);
    // A stop request that comes after the write still fails the page; the file is already in
    // written_, so abandoning removes it.
    return keepGoing();
  }

  bool EndDoc() override {
    written_.clear();
    return true;
  }

  void AbandonDoc() override {
    std::error_code ec;
    for (const auto& path : written_) std::filesystem::remove(path, ec);
    written_.clear();
  }

 private:
  // The printable area placed on the whole sheet.
  [[nodiscard]] gdi::PixelBuffer OnSheet(const gdi::PixelBuffer& page) const {
    // At 300 dpi the 10 mm margin is 118 pixels, so an A4 printable width of 2244 becomes a
    // 2480-pixel sheet.
    gdi::PixelBuffer sheet(page.Width() + 2 * format_.marginX,
                           page.Height() + 2 * format_.marginY, gdi::kWhite);
    for (int y = 0; y < page.Height(); ++y)
      std::copy_n(page.Row(y).data(), page.Width(), &sheet.At(format_.marginX, y + format_.marginY));
    return sheet;
  }

  // The page goes under the first free name: a file or link of that name already there is
  // left alone, never written over or through.
  std::filesystem::path WriteUnderFreeName(const std::string& png) const {
    // The search starts at 1 for every page, so names taken earlier or by other files are skipped
    // over. After 9999 tries it gives up with an empty path, and the page then fails.
    for (int n = 1; n <= 9999; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "page-%04d.png", n);
      const std::filesystem::path path = folder_ / name;
      switch (CreateNewFile(path, png)) {
        case NewFileResult::Created:
          return path;
        case NewFileResult::NameTaken:
          continue;
        case NewFileResult::Failed:
          // Any error other than a taken name stops the search rather than trying the next number.
          return {};
      }
    }
    return {};
  }

  PageFormat format_;
  int bandHeight_ = 0;
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> written_;
};

}  // namespace

std::unique_ptr<PrintDriver> MakePngPrintDriver(std::string_view device, std::string_view port) {
  if (port.empty()) return nullptr;
  int dpiX = 300;
  int dpiY = 300;
  int width = 0;
  int height = 0;
  int bands = 0;
  std::istringstream words{std::string(device)};
  std::string word;
  while (words >> word) {
    const std::string_view w = word;
    if (w.starts_with("dpi=")) {
      // A malformed pair leaves the previous values in place; a later word of the same kind
      // overrides an earlier one.
      ParsePair(w.substr(4), dpiX, dpiY);
    } else if (w.starts_with("size=")) {
      ParsePair(w.substr(5), width, height);
    } else if (w.starts_with("bands=")) {
      try {
        // Negative heights become 0 (whole pages). std::stoi accepts leading digits, so "12px"
        // gives 12. Text that is not a number, or out of range, throws, and the catch sets 0.
        bands = std::max(0, std::stoi(std::string(w.substr(6))));
      } catch (const std::exception&) {
        bands = 0;
      }
    }
  }
  PageFormat format{width, height, dpiX, dpiY};
  // A width of 0 means no valid size= word, since ParsePair sets both sides or neither.
  if (width == 0) {
    const PageFormat paper = DefaultPageFormat(dpiX);
    format.marginX = static_cast<int>(kDefaultMarginMillimetres * dpiX / 25.4 + 0.5);
    format.marginY = static_cast<int>(kDefaultMarginMillimetres * dpiY / 25.4 + 0.5);
    format.width = paper.width - 2 * format.marginX;
    // The default page is measured at dpiX, so its height is rescaled to dpiY: at dpi=300x600 A4
    // gives 3507*600/300 - 2*236 = 6542 rows.
    format.height = paper.height * dpiY / dpiX - 2 * format.marginY;
  }
  return std::make_unique<PngPrintDriver>(format, bands, std::filesystem::path(port));
}

}  // namespace win
