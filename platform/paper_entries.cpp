#include "platform/paper_entries.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/profile.h"

namespace win {
namespace {

constexpr const char* kSection = "printer";

constexpr std::array<std::pair<std::string_view, Paper>, 5> kPapers{{
    {"A4", Paper::A4},
    {"Letter", Paper::Letter},
    {"Legal", Paper::Legal},
    {"A3", Paper::A3},
    {"A5", Paper::A5},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string_view PaperName(Paper paper) {
  for (const auto& [name, id] : kPapers)
    if (id == paper) return name;
  return "A4";
}

std::optional<Paper> PaperOfName(std::string_view name) {
  for (const auto& [known, id] : kPapers)
    if (SameLetters(name, known)) return id;
  return std::nullopt;
}

PaperEntries ParsePaperEntries(std::string_view paper, std::string_view orientation,
                               std::string_view copies) {
  PaperEntries entries;
  entries.paper = PaperOfName(paper);
  entries.landscape = SameLetters(orientation, "landscape");
  int n = 0;
  const auto [end, error] = std::from_chars(copies.data(), copies.data() + copies.size(), n);
  if (error == std::errc{} && end == copies.data() + copies.size() && n >= 1 && n <= 99)
    entries.copies = n;
  return entries;
}

PaperEntries ReadPaperEntries() {
  return ParsePaperEntries(GetProfileString(kSection, "paper", ""),
                           GetProfileString(kSection, "orientation", ""),
                           GetProfileString(kSection, "copies", ""));
}

bool WritePaperEntries(const PaperEntries& entries) {
  return WriteProfileString(kSection, "paper", PaperName(entries.paper.value_or(Paper::A4))) &&
         WriteProfileString(kSection, "orientation", entries.landscape ? "landscape" : "portrait") &&
         WriteProfileString(kSection, "copies", std::to_string(entries.copies));
}

}  // namespace win
