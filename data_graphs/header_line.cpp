/*
 * Applies one '#' header line of a data file to the document. It finds a keyword in the text after
 * the first character, takes the value after the first '=', and stores it in the matching field or
 * list, or checks the graph kind or the options. Errors come back as the message the loader shows.
 * The GRAPH check needs the loader to have set lastGraphKind to the negated kind before any line
 * is applied. DeclaredGraphKind only reads a file's first GRAPH line and leaves the document
 * alone.
 */
#include "data_graphs/header_line.h"

#include <array>
#include <cctype>
#include <optional>

#include "data_graphs/data_file_lines.h"
#include "document/format_text.h"
#include "document/scan_fields.h"

namespace {

// Graph is found only at the start of the header text, not through kKeywords; Pie, Data, Sampl and
// Group are recognised but store nothing.
enum class Keyword {
  Graph,
  Axis,
  Plot,
  Bkg,
  Draw,
  Pie,
  FillPatterns,
  FillColors,
  Main,
  Horiz,
  Vert,
  Legend,
  Item,
  Data,
  Sampl,
  Group,
  XMin,
  XMax,
  YMin,
  YMax,
  Option
};

struct KeywordName {
  const char* text;
  Keyword keyword;
};

// Searched in this order anywhere in the header text, value included: the first that occurs
// wins, wherever it stands.
constexpr std::array<KeywordName, 20> kKeywords = {{
    {"AXIS", Keyword::Axis},         {"PLOT", Keyword::Plot},     {"BKG", Keyword::Bkg},
    {"DRAW", Keyword::Draw},         {"PIE", Keyword::Pie},       {"FILL_P", Keyword::FillPatterns},
    {"FILL_C", Keyword::FillColors}, {"MAIN", Keyword::Main},     {"HORIZ", Keyword::Horiz},
    {"VERT", Keyword::Vert},         {"LEGEND", Keyword::Legend}, {"ITEM", Keyword::Item},
    {"DATA", Keyword::Data},         {"SAMPL", Keyword::Sampl},   {"GROUP", Keyword::Group},
    {"XMIN", Keyword::XMin},         {"XMAX", Keyword::XMax},     {"YMIN", Keyword::YMin},
    {"YMAX", Keyword::YMax},         {"OPTION", Keyword::Option},
}};

struct GraphKindName {
  const char* text;
  DisplayState kind;
};

// Matched as substrings of the value's first word in this order, so "POLAR" matches POLA and
// "BARS" matches BAR.
constexpr std::array<GraphKindName, 6> kFileGraphKinds = {{
    {"POLA", display::kDrawPolar},
    {"XY", display::kDrawXYLine},
    {"AREA", display::kDrawArea},
    {"BAR", display::kDrawBar},
    {"PIE", display::kDrawPie},
    {"LOG", display::kDrawLog},
}};

constexpr std::size_t kListStep = 15;  // how far a list moves on looking for the next '^'
// At most 15 characters of each list field are read.
constexpr std::size_t kListTextLength = 15;
// Only the first 10 characters of an unrecognised word appear in an error message.
constexpr std::size_t kReportedWordLength = 10;

// The header "MAIN=PLOT OF DATA" contains PLOT, which comes before MAIN in the table, so the line
// is handled as a PLOT line.
std::optional<Keyword> FindKeyword(std::string_view header) {
  if (header.starts_with("GRAPH")) return Keyword::Graph;
  for (const KeywordName& k : kKeywords) {
    if (header.find(k.text) != std::string_view::npos) return k.keyword;
  }
  return std::nullopt;
}

// A prefix of at most `length` characters, or the whole text when it is shorter.
std::string Cut(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

// Walks a '^'-separated list: `readField(index, position)` reads the field at the position
// without moving it and returns false when nothing is left to read; then the position moves on
// to the next '^' (by at most 15 characters, never past the end) and over it.
template <typename ReadField>
void ForEachListField(std::string_view value, int maxFields, ReadField readField) {
  std::size_t pos = 0;
  // A negative maxFields sets no limit; the walk then ends only when readField returns false.
  for (int index = 1; maxFields < 0 || index <= maxFields; ++index) {
    if (!readField(index, pos)) return;
    // For "12^7^3", field 1 is read at 0, and the position moves to the '^' at 2 and past it to 3.
    // When no '^' comes within 15 characters, the next field starts 15 characters on.
    for (std::size_t step = 0; step < kListStep && pos < value.size() && value[pos] != '^';
         ++step) {
      ++pos;
    }
    if (pos < value.size() && value[pos] == '^') ++pos;
  }
}

// Fills slots 1..10 in order.
void ReadIntegerList(std::string_view value, std::array<std::int16_t, 11>& slots) {
  ForEachListField(value, 10, [&](int index, std::size_t pos) {
    std::int16_t number = 0;
    const ScanStatus status = ScanInt16(value, pos, number);
    // A field that does not scan as a number leaves its slot unchanged and the walk goes on to the
    // next field; slot 0 is never written.
    if (status == ScanStatus::Ok) slots[static_cast<std::size_t>(index)] = number;
    return status != ScanStatus::End;
  });
}

template <std::size_t N>
void ReadTextList(std::string_view value, std::array<TitleSlot, N>& slots, int maxFields) {
  ForEachListField(value, maxFields, [&](int index, std::size_t pos) {
    std::string text;
    const ScanStatus status = ScanUpToCaret(value, pos, kListTextLength, text);
    // Only a field that scans Ok is stored; other slots keep their earlier titles.
    if (status == ScanStatus::Ok) StoreText(slots[static_cast<std::size_t>(index)], text);
    return status != ScanStatus::End;
  });
}

template <std::size_t N>
void ReadTitle(std::string_view value, FixedText<N>& title, std::size_t maxLength) {
  std::size_t pos = 0;
  std::string text;
  // The title changes only when the scan succeeds.
  if (ScanUpToCaret(value, pos, maxLength, text) == ScanStatus::Ok) StoreText(title, text);
}

void ReadInteger(std::string_view value, std::int16_t& field) {
  std::size_t pos = 0;
  // The scan status is not looked at; the field holds whatever ScanInt16 leaves in it.
  ScanInt16(value, pos, field);
}

void ReadReal(std::string_view value, double& field) {
  std::size_t pos = 0;
  ScanReal(value, pos, field);
}

// Applies the first option name found in `word`; false when none occurs.
bool ApplyOption(GraphDocument& doc, std::string_view word) {
  struct Option {
    const char* name;
    std::int16_t GraphDocument::*field;
    std::int16_t value;
  };
  // The first name found in the word wins, so NO_GR, NO_CONN and NO_SYM stand before GRID, CONN
  // and SYM. Otherwise "NO_CONN", which contains "CONN", would switch lines on. "POL" also matches
  // inside "POLAR".
  static constexpr std::array<Option, 15> kOptions = {{
      {"NO_GR", &GraphDocument::showGrid, 0},
      {"GRID", &GraphDocument::showGrid, 1},
      {"NO_CONN", &GraphDocument::connectLines, 0},
      {"CONN", &GraphDocument::connectLines, 1},
      {"POL", &GraphDocument::polarInputFormat, 1},
      {"RECT", &GraphDocument::polarInputFormat, 2},
      {"NO_SYM", &GraphDocument::showSymbols, 0},
      {"SYM", &GraphDocument::showSymbols, 1},
      {"LOG_X", &GraphDocument::logStyle, 2},
      {"LOG_Y", &GraphDocument::logStyle, 1},
      {"LOG_LOG", &GraphDocument::logStyle, 3},
      {"3D", &GraphDocument::style3D, 1},
      {"2D", &GraphDocument::style3D, 0},
      {"AUTO", &GraphDocument::autoScaling, 1},
      {"MANUAL", &GraphDocument::autoScaling, 0},
  }};
  for (const Option& option : kOptions) {
    if (word.find(option.name) != std::string_view::npos) {
      // Sets the document field this entry names through its member pointer.
      doc.*option.field = option.value;
      return true;
    }
  }
  return false;
}

// A word of blanks and punctuation only (such as the line end after the last '^') is no option.
bool LooksLikeOption(std::string_view word) {
  // Only the first 10 characters are checked, so a word whose first letter or digit comes later
  // counts as no option.
  for (char c : word.substr(0, 10)) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

HeaderLineResult Error(std::string message) {
  return HeaderLineResult{kHeaderError, std::move(message)};
}

HeaderLineResult ApplyGraphKind(GraphDocument& doc, std::string_view value, int lineNumber) {
  std::string word;
  std::size_t pos = 0;
  // The first word of the value, whatever its length.
  ScanWord(value, pos, value.size(), word);
  for (const GraphKindName& kind : kFileGraphKinds) {
    if (word.find(kind.text) == std::string::npos) continue;
    // The loader made lastGraphKind the negated kind it loads; declaring that kind makes it
    // positive again, and any later GRAPH line then fails the comparison.
    if (kind.kind != -doc.lastGraphKind) return Error("Wrong Graph Type!");
    doc.lastGraphKind = static_cast<std::int16_t>(-doc.lastGraphKind);
    return {};
  }
  // No known kind occurs in the word: the message quotes its first 10 characters.
  return Error(FormatText("Unrecognizable Graph Type [%s], Line #%d",
                          Cut(word, kReportedWordLength).c_str(), lineNumber));
}

HeaderLineResult ApplyOptions(GraphDocument& doc, std::string_view value, int lineNumber) {
  HeaderLineResult result;
  // No field limit: the walk stops at the end of the value or at the first invalid option. Options
  // applied before that stay set; for "GRID^FOO", showGrid becomes 1 and then FOO fails.
  ForEachListField(value, -1, [&](int, std::size_t pos) {
    std::string word;
    const ScanStatus status = ScanUpToCaret(value, pos, kListTextLength, word);
    if (status == ScanStatus::End) return false;
    // A field that does not scan Ok is passed over. A word with letters or digits that names no
    // option is an error.
    if (status == ScanStatus::Ok && !ApplyOption(doc, word) && LooksLikeOption(word)) {
      result = Error(FormatText("Invalid Option [%s] Near Line #%d",
                                Cut(word, kReportedWordLength).c_str(), lineNumber));
      return false;
    }
    return true;
  });
  return result;
}

}  // namespace

// Returns the kind named by the first '#' line whose header begins with GRAPH and has an '='. It
// returns 0 when that line names no known kind or no such line exists; later lines are not read.
DisplayState DeclaredGraphKind(std::string_view contents) {
  DataFileLines lines(contents);
  std::string line;
  while (lines.Next(line)) {
    // Drops the '#'; an empty line is guarded because substr(1) on an empty view would throw.
    const std::string_view header = std::string_view(line).substr(line.empty() ? 0 : 1);
    if (line.empty() || line[0] != '#' || FindKeyword(header) != Keyword::Graph) continue;
    const std::size_t equals = header.find('=');
    // A GRAPH line without '=' is passed over and the search continues.
    if (equals == std::string_view::npos) continue;
    const std::string_view value = header.substr(equals + 1);
    std::string word;
    std::size_t pos = 0;
    ScanWord(value, pos, value.size(), word);
    for (const GraphKindName& kind : kFileGraphKinds)
      if (word.find(kind.text) != std::string::npos) return kind.kind;
    return 0;
  }
  return 0;
}

HeaderLineResult ApplyHeaderLine(GraphDocument& doc, std::string_view line, int lineNumber) {
  const std::size_t zero = line.find('\0');
  // Text after an embedded zero byte is ignored, as the line reader does.
  if (zero != std::string_view::npos) line = line.substr(0, zero);
  // The first character is taken as the '#' and dropped without being checked.
  const std::string_view header = line.empty() ? line : line.substr(1);

  const std::optional<Keyword> keyword = FindKeyword(header);
  // Without any keyword, the message quotes the first 10 characters of the header.
  if (!keyword) {
    return Error(FormatText("Invalid Token [%s], Near Line #%d",
                            Cut(header, kReportedWordLength).c_str(), lineNumber));
  }
  const std::size_t equals = header.find('=');
  if (equals == std::string_view::npos) {
    // DATA alone is accepted as a plain marker; every other keyword needs an '='.
    if (*keyword == Keyword::Data) return {};
    return Error(FormatText("Missing '=' Sign Near Line #%d", lineNumber));
  }
  // Everything after the first '=', so "#MAIN=A=B" has the value "A=B".
  const std::string_view value = header.substr(equals + 1);

  switch (*keyword) {
    case Keyword::Graph:
      return ApplyGraphKind(doc, value, lineNumber);
    case Keyword::Option:
      return ApplyOptions(doc, value, lineNumber);
    case Keyword::Axis:
    // AXIS and DRAW both set colorSlots[0], while PLOT and FILL_C fill slots 1..10 of the same
    // array.
    case Keyword::Draw:
      ReadInteger(value, doc.colorSlots[0]);
      break;
    case Keyword::Bkg:
      ReadInteger(value, doc.backgroundColor);
      break;
    case Keyword::Plot:
    case Keyword::FillColors:
      ReadIntegerList(value, doc.colorSlots);
      break;
    case Keyword::FillPatterns:
      ReadIntegerList(value, doc.fillPatterns);
      break;
    case Keyword::Main:
      // Titles keep at most 48 characters for the main title and 38 for each axis title.
      ReadTitle(value, doc.mainTitle, 48);
      break;
    case Keyword::Horiz:
      ReadTitle(value, doc.horizontalTitle, 38);
      break;
    case Keyword::Vert:
      ReadTitle(value, doc.verticalTitle, 38);
      break;
    case Keyword::Legend:
      // Up to 3 legend titles and 10 item titles, each of at most 15 characters.
      ReadTextList(value, doc.legendTitles, 3);
      break;
    case Keyword::Item:
      ReadTextList(value, doc.itemTitles, 10);
      break;
    case Keyword::XMin:
      ReadReal(value, doc.xMin);
      break;
    case Keyword::XMax:
      ReadReal(value, doc.xMax);
      break;
    case Keyword::YMin:
      ReadReal(value, doc.yMin);
      break;
    case Keyword::YMax:
      ReadReal(value, doc.yMax);
      break;
    // These keywords are accepted with any value and change nothing.
    case Keyword::Pie:
    case Keyword::Data:
    case Keyword::Sampl:
    case Keyword::Group:
      break;
  }
  return {};
}
