#pragma once
// The paper of the print drivers as Printer Setup saves it in the profile's section "printer":
// "paper" (A4, Letter, Legal, A3, A5, in any case), "orientation" (portrait, landscape) and
// "copies" (1 to 99). Anything else in an entry, or no entry, reads as the default: the
// locale's paper, portrait, one copy. No Qt here.

#include <optional>
#include <string>
#include <string_view>

namespace win {

enum class Paper { A4, Letter, Legal, A3, A5 };

struct PaperEntries {
  std::optional<Paper> paper;  // none: the locale's
  bool landscape = false;
  int copies = 1;
};

[[nodiscard]] PaperEntries ParsePaperEntries(std::string_view paper, std::string_view orientation,
                                             std::string_view copies);
[[nodiscard]] PaperEntries ReadPaperEntries();
// Returns false when the profile could not be written.
bool WritePaperEntries(const PaperEntries& entries);

[[nodiscard]] std::string_view PaperName(Paper paper);
[[nodiscard]] std::optional<Paper> PaperOfName(std::string_view name);

}  // namespace win
