/*
 * Maps between Qt page sizes and the paper entries kept by ReadPaperEntries and WritePaperEntries.
 * kSizes pairs each of five Paper values with its Qt size and drives every lookup in both
 * directions. When reading, a paper missing from kSizes, or no paper at all, falls back to the
 * locale's size. When writing, a Qt size missing from kSizes leaves the paper at PaperEntries'
 * default.
 */
#include "platform/qt/print_paper.h"

#include <array>
#include <string>
#include <utility>

#include "platform/paper_entries.h"
#include "platform/printer.h"

namespace win::qt {
namespace {

const std::array<std::pair<Paper, QPageSize::PageSizeId>, 5> kSizes{{
    {Paper::A4, QPageSize::A4},
    {Paper::Letter, QPageSize::Letter},
    {Paper::Legal, QPageSize::Legal},
    {Paper::A3, QPageSize::A3},
    {Paper::A5, QPageSize::A5},
}};

// The locale's paper, as the pages of the png driver.
QPageSize::PageSizeId LocalePaper() {
  // A 300-dpi default page that is 11 inches (3300 pixels) high counts as Letter; any other height
  // gives A4.
  return DefaultPageFormat(300).height == 300 * 11 ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId SizeOf(std::optional<Paper> paper) {
  for (const auto& [p, size] : kSizes)
    if (paper == p) return size;
  return LocalePaper();
}

}  // namespace

QStringList PaperNames() {
  QStringList names;
  for (const auto& [paper, size] : kSizes)
    names.push_back(QString::fromLatin1(PaperName(paper).data(),
                                        static_cast<qsizetype>(PaperName(paper).size())));
  return names;
}

QPageSize::PageSizeId PaperSizeOf(const QString& name) {
  return SizeOf(PaperOfName(name.toStdString()));
}

QString PaperNameOf(QPageSize::PageSizeId size) {
  for (const auto& [paper, id] : kSizes)
    if (id == size) return QString::fromLatin1(PaperName(paper).data(),
                                               static_cast<qsizetype>(PaperName(paper).size()));
  return QStringLiteral("A4");
}

PaperChoice ReadPaperChoice() {
  const PaperEntries entries = ReadPaperEntries();
  PaperChoice choice;
  choice.size = SizeOf(entries.paper);
  choice.orientation = entries.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  choice.copies = entries.copies;
  return choice;
}

void WritePaperChoice(const PaperChoice& choice) {
  PaperEntries entries;
  for (const auto& [paper, id] : kSizes)
    if (id == choice.size) entries.paper = paper;
  entries.landscape = choice.orientation == QPageLayout::Landscape;
  entries.copies = choice.copies;
  WritePaperEntries(entries);
}

}  // namespace win::qt
