#include "platform/gdi/font_files.h"

#include <mutex>

namespace gdi {

// One FreeType library serves every face; faces are opened and closed under its lock because
// FreeType's face list is not thread-safe.
struct FtLibrary {
  FT_Library library = nullptr;
  std::mutex lock;
  FtLibrary() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  ~FtLibrary() {
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

std::shared_ptr<FtLibrary> Library() {
  static const std::shared_ptr<FtLibrary> instance = std::make_shared<FtLibrary>();
  return instance;
}

}  // namespace

void FtFaceDeleter::operator()(FT_Face face) const {
  std::lock_guard guard(library->lock);
  FT_Done_Face(face);
}

FtFacePtr OpenFtFace(const FontFile& file) {
  std::shared_ptr<FtLibrary> lib = Library();
  if (lib->library == nullptr) return nullptr;
  std::lock_guard guard(lib->lock);
  FT_Face face = nullptr;
  if (FT_New_Face(lib->library, file.path.c_str(), file.index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return FtFacePtr(face, FtFaceDeleter{std::move(lib)});
}

}  // namespace gdi
