#pragma once
// Finding installed font files (fontconfig, its answers cached on disk) and opening them (FreeType), with RAII handles.

#include <ft2build.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include FT_FREETYPE_H

namespace gdi {

struct FontFile {
  std::string path;
  int index = 0;      // face index inside a collection file
  bool bold = false;  // the file's own style, so a missing bold or italic can be synthesised
  bool italic = false;
};

// The installed file fontconfig thinks best for a family and style; nullopt when the
// machine has no fonts at all.
[[nodiscard]] std::optional<FontFile> MatchFontFile(std::string_view family, bool bold,
                                                    bool italic);

struct FtLibrary;
// Each face keeps the library alive, so cached faces may outlive any other user of it.
struct FtFaceDeleter {
  std::shared_ptr<FtLibrary> library;
  void operator()(FT_Face face) const;
};
using FtFacePtr = std::unique_ptr<FT_FaceRec_, FtFaceDeleter>;

// Opens a face on the process-wide FreeType library; null when the file cannot be read.
[[nodiscard]] FtFacePtr OpenFtFace(const FontFile& file);

}  // namespace gdi
