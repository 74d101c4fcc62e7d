#pragma once
// A FontFace rendered one bit deep by FreeType from a resolved request.

#include <memory>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/font_face_names.h"

namespace gdi {

constexpr int kMinFontPixels = 1;
constexpr int kMaxFontPixels = 512;
constexpr int kDefaultCellHeight = 16;

struct FaceRequest {
  FaceFamily family;
  // > 0 cell height, < 0 character (em) height; magnitude within kMin..kMaxFontPixels.
  int height = kDefaultCellHeight;
  int width = 0;  // wanted average character width; 0 = natural
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  // Stock fonts pin their cells: 0 leaves each value to the font.
  int forcedAdvance = 0;
  int forcedHeight = 0;
  int forcedAveCharWidth = 0;
};

// Never null: without any usable font file every code shows the default box.
[[nodiscard]] std::shared_ptr<const FontFace> BuildRasterFace(const FaceRequest& want);

}  // namespace gdi
