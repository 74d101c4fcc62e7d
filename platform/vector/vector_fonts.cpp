/*
 * Caches Qt fonts per font file and per size and style, so a recording that reuses a font loads
 * and resolves it once. FamilyOf adds a file to the application font database and remembers the
 * first family it reports. FileFont opens the file itself as a raw font. EmbeddableFont asks the
 * database for that family, in the file's style where it matches. NamingFont only carries the
 * recorded family name and does not touch the database or the caches.
 */
#include "platform/vector/vector_fonts.h"

#include <QFontDatabase>
#include <algorithm>

namespace vector_output {

QString FontCatalog::FamilyOf(const std::string& file) {
  const auto found = families_.find(file);
  if (found != families_.end()) return found->second;
  QString family;
  // A file that fails to load is cached with an empty family, so it is not added again;
  // EmbeddableFont then leaves Qt's default family in place.
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
  if (id >= 0) family = QFontDatabase::applicationFontFamilies(id).value(0);
  families_.emplace(file, family);
  return family;
}

const QRawFont& FontCatalog::FileFont(const gdi::OutlineFont& font) {
  const Key key = KeyOf(font);
  const auto found = files_.find(key);
  if (found != files_.end()) return found->second;
  // std::map never moves its elements, so references handed out stay valid as more fonts are
  // added; sizes below one pixel are raised to one.
  return files_
      .emplace(key, QRawFont(QString::fromStdString(font.file), std::max(1, font.yPixels)))
      .first->second;
}

const QRawFont& FontCatalog::EmbeddableFont(const gdi::OutlineFont& font) {
  const Key key = KeyOf(font);
  const auto found = embeddable_.find(key);
  if (found != embeddable_.end()) return found->second;
  QFont qfont;
  const QString family = FamilyOf(font.file);
  if (!family.isEmpty()) qfont.setFamily(family);
  qfont.setPixelSize(std::max(1, font.yPixels));
  qfont.setKerning(false);
  qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
  qfont.setHintingPreference(QFont::PreferNoHinting);
  // The file's own style picks the file among its family's; a style the file lacks is
  // synthesised from it.
  const QRawFont& file = FileFont(font);
  // Bold means DemiBold weight or heavier, and any style other than normal counts as italic.
  const bool fileBold = file.weight() >= QFont::DemiBold;
  const bool fileItalic = file.style() != QFont::StyleNormal;
  // An invalid file takes the else branch, asking for bold and italic by flag alone.
  if (file.isValid() && fileBold == font.bold && fileItalic == font.italic) {
    qfont.setStyleName(file.styleName());
  } else {
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
  }
  return embeddable_.emplace(key, QRawFont::fromFont(qfont)).first->second;
}

QFont FontCatalog::NamingFont(const gdi::OutlineFont& font) const {
  QFont qfont;
  qfont.setFamily(QString::fromStdString(font.family));
  qfont.setPixelSize(std::max(1, font.yPixels));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

}  // namespace vector_output
