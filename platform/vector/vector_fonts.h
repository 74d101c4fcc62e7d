#pragma once
// The program's font files as Qt fonts. For PDF each file is added to the application's font
// database once and asked for by its own family and style name, so the PDF embeds exactly the
// file the pixels were drawn from; for SVG the text names the fontconfig family the file was
// found by. Advances come from the file itself.

#include <QFont>
#include <QRawFont>
#include <QString>
#include <map>
#include <string>
#include <tuple>

#include "platform/gdi/font_engine.h"

namespace vector_output {

class FontCatalog {
 public:
  // The font of the file for embedding (PDF).
  [[nodiscard]] const QRawFont& EmbeddableFont(const gdi::OutlineFont& font);
  // A font naming the file's family (SVG text).
  [[nodiscard]] QFont NamingFont(const gdi::OutlineFont& font) const;
  // The file itself at the font's vertical size, for glyph advances.
  [[nodiscard]] const QRawFont& FileFont(const gdi::OutlineFont& font);

 private:
  using Key = std::tuple<std::string, int, bool, bool>;
  [[nodiscard]] static Key KeyOf(const gdi::OutlineFont& font) {
    return {font.file, font.yPixels, font.bold, font.italic};
  }
  [[nodiscard]] QString FamilyOf(const std::string& file);

  std::map<std::string, QString> families_;
  std::map<Key, QRawFont> embeddable_;
  std::map<Key, QRawFont> files_;
};

}  // namespace vector_output
