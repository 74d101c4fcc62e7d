/*
 * Turns logical and stock font requests into rasterised faces and keeps them for reuse.
 * ResolvedRequest clamps a LogFont into a FaceRequest, and LoadFontFace keys a bounded cache on
 * the resolved fields under one mutex. StockRequest gives a fixed request per stock id; those
 * faces are built once per id, or once per id and dpi with the 96 dpi sizes scaled. Every face
 * comes from BuildRasterFace and is handed out as a shared pointer, so dropping it from a cache
 * never frees a face a caller still holds.
 */
#include "platform/gdi/font_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/gdi/font_raster_face.h"

namespace gdi {
namespace {

// Faces stay cached for later requests; the oldest fall out past this many, and any
// holder of a dropped face keeps it alive.
constexpr std::size_t kMaxCachedFaces = 64;

using FaceKey = std::tuple<std::string, int, int, bool, bool, bool, bool>;

// Height 0 becomes kDefaultCellHeight, and any other height keeps its sign and is clamped to plus
// or minus kMaxFontPixels. A width of zero or less means natural (0), and weights from 600 up
// count as bold, so 400 stays normal and 700 is bold.
FaceRequest ResolvedRequest(const LogFont& request) {
  FaceRequest want;
  want.family = MapFaceName(request.faceName);
  want.height = request.height == 0 ? kDefaultCellHeight
                                    : std::clamp(request.height, -kMaxFontPixels, kMaxFontPixels);
  want.width = request.width <= 0 ? 0 : std::min(request.width, kMaxFontPixels);
  want.bold = request.weight >= 600;
  want.italic = request.italic;
  want.underline = request.underline;
  want.strikeOut = request.strikeOut;
  return want;
}

FaceRequest StockRequest(StockFontId id) {
  FaceRequest want;
  switch (id) {
    case StockFontId::System:
    case StockFontId::DeviceDefault:
      // DejaVu Sans Condensed Bold at an 11 px em averages 6.9 px over the letters with
      // two-pixel stems; the program's layout is built on 7 x 16 cells.
      want.family = MapFaceName("System");
      want.height = -11;
      want.bold = true;
      want.forcedHeight = 16;
      want.forcedAveCharWidth = 7;
      break;
    case StockFontId::AnsiVar:
      want.family = MapFaceName("Helv");
      want.height = -12;
      want.forcedHeight = 16;
      break;
    case StockFontId::OemFixed:
    case StockFontId::AnsiFixed:
    case StockFontId::SystemFixed:
      // Liberation Mono at a 14 px em fills 8 x 16 cells.
      want.family = MapFaceName("Courier");
      if (id == StockFontId::OemFixed) want.family.codePage = CodePage::Oem437;
      want.height = -14;
      want.forcedAdvance = 8;
      want.forcedHeight = 16;
      break;
  }
  return want;
}

struct FaceCache {
  std::mutex lock;
  std::map<FaceKey, std::shared_ptr<const FontFace>> faces;
  std::deque<FaceKey> order;  // oldest first
};

}  // namespace

std::shared_ptr<const FontFace> LoadFontFace(const LogFont& request) {
  const FaceRequest want = ResolvedRequest(request);
  // Requests that resolve alike share a face, whatever spelling the face name had.
  const FaceKey key{want.family.family + '|' + want.family.fallbackFamily + '|' +
                        std::to_string(static_cast<int>(want.family.codePage)) +
                        (want.family.forceBold ? "B" : "") + (want.family.forceItalic ? "I" : ""),
                    want.height,
                    want.width,
                    want.bold,
                    want.italic,
                    want.underline,
                    want.strikeOut};
  // Eviction follows insertion order, not use: a hit does not move its key, so the 65th distinct
  // face drops the first one built even if it is requested often. A key enters order only on a
  // miss, so it appears there once.
  static FaceCache cache;
  std::lock_guard guard(cache.lock);
  if (auto found = cache.faces.find(key); found != cache.faces.end()) return found->second;
  // The build runs with the cache lock held, so concurrent requests wait for it and a face is
  // never built twice.
  auto face = BuildRasterFace(want);
  if (cache.order.size() >= kMaxCachedFaces) {
    cache.faces.erase(cache.order.front());
    cache.order.pop_front();
  }
  cache.faces.emplace(key, face);
  cache.order.push_back(key);
  return face;
}

std::shared_ptr<const FontFace> LoadStockFontFace(StockFontId id) {
  static std::mutex lock;
  // One slot per StockFontId enumerator, filled on first request; at() throws for a value cast
  // from outside the enum.
  static std::array<std::shared_ptr<const FontFace>, 6> faces;
  std::lock_guard guard(lock);
  auto& face = faces.at(static_cast<std::size_t>(id));
  if (!face) face = BuildRasterFace(StockRequest(id));
  return face;
}

std::shared_ptr<const FontFace> LoadStockFontFace(StockFontId id, int dpi) {
  // Non-positive dpi and the screen dpi share the unscaled faces.
  if (dpi <= 0 || dpi == kScreenDpi) return LoadStockFontFace(id);
  static std::mutex lock;
  static std::map<std::pair<StockFontId, int>, std::shared_ptr<const FontFace>> faces;
  std::lock_guard guard(lock);
  auto& face = faces[{id, dpi}];
  if (face) return face;
  FaceRequest want = StockRequest(id);
  // Rounds to nearest, halves away from zero: at 144 dpi a height of -11 gives -16.5, so -17; 16
  // gives 24; 7 gives 10.5, so 11. A forced value of 0 stays 0.
  const auto scaled = [dpi](int pixels) {
    return static_cast<int>(std::lround(static_cast<double>(pixels) * dpi / kScreenDpi));
  };
  want.height = std::clamp(scaled(want.height), -kMaxFontPixels, kMaxFontPixels);
  want.forcedAdvance = scaled(want.forcedAdvance);
  // Forced heights are positive, so they only need capping from above.
  want.forcedHeight = std::min(scaled(want.forcedHeight), kMaxFontPixels);
  want.forcedAveCharWidth = scaled(want.forcedAveCharWidth);
  face = BuildRasterFace(want);
  return face;
}

}  // namespace gdi
