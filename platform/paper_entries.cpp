/*
 * Turns the three entries of the profile's printer section into PaperEntries and back.
 * ParsePaperEntries works on raw text, so ReadPaperEntries only has to fetch the entries. An
 * unknown paper name stays unset, and only "landscape" in any case selects landscape.
 */
#include "platform/paper_entries.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/profile.h"
#include "platform/text_case.h"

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

}  // namespace

std::string_view PaperName(Paper paper) {
  for (const auto& [name, id] : kPapers)
    if (id == paper) return name;
  // Only reached for a value missing from kPapers.
  return "A4";
}

std::optional<Paper> PaperOfName(std::string_view name) {
  for (const auto& [known, id] : kPapers)
    if (SameIgnoringCase(name, known)) return id;
  return std::nullopt;
}

PaperEntries ParsePaperEntries(std::string_view paper, std::string_view orientation,
                               std::string_view copies) {
  PaperEntries entries;
  entries.paper = PaperOfName(paper);
  entries.landscape = SameIgnoringCase(orientation, "landscape");
  int n = 0;
  const auto [end, error] = std::from_chars(copies.data(), copies.data() + copies.size(), n);
  // The whole text must be the number: "3x", " 3", "0" and "100" all leave the default of one
  // copy.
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
  // The writes stop at the first failure, so earlier entries may already have changed. An unset
  // paper is saved as A4.
  return WriteProfileString(kSection, "paper", PaperName(entries.paper.value_or(Paper::A4))) &&
         WriteProfileString(kSection, "orientation", entries.landscape ? "landscape" : "portrait") &&
         WriteProfileString(kSection, "copies", std::to_string(entries.copies));
}

}  // namespace win
