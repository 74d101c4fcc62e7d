#pragma once
// A font face with predictable glyphs for the text tests.

#include <memory>

#include "platform/gdi/objects.h"

namespace gdi::testing {

// Every character but the space is a solid 3 x 5 block standing on the baseline, advance 4;
// cells are 8 high with ascent 6.
class BlockFace final : public FontFace {
 public:
  BlockFace() {
    metrics_.tmHeight = 8;
    metrics_.tmAscent = 6;
    metrics_.tmDescent = 2;
    metrics_.tmAveCharWidth = 4;
    metrics_.tmMaxCharWidth = 4;
    block_ = GlyphBitmap{4, 0, 5, 3, 5, std::vector<std::uint8_t>(15, 1)};
    space_ = GlyphBitmap{4, 0, 0, 0, 0, {}};
  }
  const TextMetrics& Metrics() const override { return metrics_; }
  const GlyphBitmap& Glyph(std::uint8_t code) const override {
    return code == ' ' ? space_ : block_;
  }
  int TextWidth(std::string_view text) const override { return 4 * static_cast<int>(text.size()); }

 private:
  TextMetrics metrics_;
  GlyphBitmap block_, space_;
};

inline Font BlockFont(bool underline = false) {
  LogFont request;
  request.underline = underline;
  return CreateFontFromFace(std::make_shared<BlockFace>(), request);
}

}  // namespace gdi::testing
