#include "platform/png_print_driver.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gdi/png_writer.h"

namespace win {
namespace {

// "WxH" into two positive numbers.
bool ParsePair(std::string_view text, int& a, int& b) {
  int x = 0;
  int y = 0;
  char sep = 0;
  std::istringstream in{std::string(text)};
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
    return std::filesystem::is_directory(folder_, ec);
  }

  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    if (!keepGoing()) return false;
    const std::filesystem::path path = NextFreeName();
    if (path.empty()) return false;
    if (!gdi::WritePng(format_.marginX > 0 || format_.marginY > 0 ? OnSheet(page) : page,
                       path.string())
             .ok)
      return false;
    written_.push_back(path);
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
    gdi::PixelBuffer sheet(page.Width() + 2 * format_.marginX,
                           page.Height() + 2 * format_.marginY, gdi::kWhite);
    for (int y = 0; y < page.Height(); ++y)
      std::copy_n(page.Row(y).data(), page.Width(), &sheet.At(format_.marginX, y + format_.marginY));
    return sheet;
  }

  std::filesystem::path NextFreeName() const {
    for (int n = 1; n <= 9999; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "page-%04d.png", n);
      std::error_code ec;
      const std::filesystem::path path = folder_ / name;
      if (!std::filesystem::exists(path, ec) && !ec) return path;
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
      ParsePair(w.substr(4), dpiX, dpiY);
    } else if (w.starts_with("size=")) {
      ParsePair(w.substr(5), width, height);
    } else if (w.starts_with("bands=")) {
      try {
        bands = std::max(0, std::stoi(std::string(w.substr(6))));
      } catch (const std::exception&) {
        bands = 0;
      }
    }
  }
  PageFormat format{width, height, dpiX, dpiY};
  if (width == 0) {
    const PageFormat paper = DefaultPageFormat(dpiX);
    format.marginX = static_cast<int>(kDefaultMarginMillimetres * dpiX / 25.4 + 0.5);
    format.marginY = static_cast<int>(kDefaultMarginMillimetres * dpiY / 25.4 + 0.5);
    format.width = paper.width - 2 * format.marginX;
    format.height = paper.height * dpiY / dpiX - 2 * format.marginY;
  }
  return std::make_unique<PngPrintDriver>(format, bands, std::filesystem::path(port));
}

}  // namespace win
