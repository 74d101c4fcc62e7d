#include "platform/qt/print_paper.h"

#include <array>
#include <string>
#include <utility>

#include "platform/printer.h"
#include "platform/profile.h"

namespace win::qt {
namespace {

constexpr const char* kSection = "printer";

const std::array<std::pair<const char*, QPageSize::PageSizeId>, 5> kPapers{{
    {"A4", QPageSize::A4},
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
    {"A3", QPageSize::A3},
    {"A5", QPageSize::A5},
}};

}  // namespace

QStringList PaperNames() {
  QStringList names;
  for (const auto& [name, size] : kPapers) names.push_back(QString::fromLatin1(name));
  return names;
}

QPageSize::PageSizeId PaperSizeOf(const QString& name) {
  for (const auto& [paper, size] : kPapers)
    if (name.compare(QLatin1String(paper), Qt::CaseInsensitive) == 0) return size;
  // The locale's paper, as the pages of the png driver.
  return DefaultPageFormat(300).height == 300 * 11 ? QPageSize::Letter : QPageSize::A4;
}

QString PaperNameOf(QPageSize::PageSizeId size) {
  for (const auto& [name, id] : kPapers)
    if (id == size) return QString::fromLatin1(name);
  return QStringLiteral("A4");
}

PaperChoice ReadPaperChoice() {
  PaperChoice choice;
  choice.size = PaperSizeOf(QString::fromStdString(GetProfileString(kSection, "paper", "")));
  if (GetProfileString(kSection, "orientation", "") == "landscape")
    choice.orientation = QPageLayout::Landscape;
  bool number = false;
  const int copies =
      QString::fromStdString(GetProfileString(kSection, "copies", "1")).toInt(&number);
  choice.copies = number && copies >= 1 && copies <= 99 ? copies : 1;
  return choice;
}

void WritePaperChoice(const PaperChoice& choice) {
  WriteProfileString(kSection, "paper", PaperNameOf(choice.size).toStdString());
  WriteProfileString(kSection, "orientation",
                     choice.orientation == QPageLayout::Landscape ? "landscape" : "portrait");
  WriteProfileString(kSection, "copies", std::to_string(choice.copies));
}

}  // namespace win::qt
