#pragma once
// The paper the Qt print drivers use, as Printer Setup saved it in the profile's section
// "printer": paper (A4, Letter, Legal, A3, A5), orientation (portrait, landscape) and copies
// (CUPS queues). Without entries: A4 or Letter by the locale, portrait, one copy.

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

namespace win::qt {

struct PaperChoice {
  QPageSize::PageSizeId size = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  int copies = 1;
};

[[nodiscard]] PaperChoice ReadPaperChoice();
void WritePaperChoice(const PaperChoice& choice);
// The paper names offered and saved, with their sizes.
[[nodiscard]] QStringList PaperNames();
[[nodiscard]] QPageSize::PageSizeId PaperSizeOf(const QString& name);
[[nodiscard]] QString PaperNameOf(QPageSize::PageSizeId size);


}  // namespace win::qt
