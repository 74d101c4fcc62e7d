#include "data_graphs/data_file_loaders.h"

#include <vector>

#include "data_graphs/data_file_lines.h"
#include "data_graphs/header_line.h"
#include "data_graphs/symbol_text.h"
#include "document/format_text.h"
#include "document/scan_fields.h"

namespace {

constexpr std::int16_t kMaxFilePoints = 999;  // the 1000th point is an error
constexpr int kMaxPieValues = 10;
constexpr std::size_t kSymbolTextLength = 5;

LoadOutcome Failure(std::string text) {
  return LoadOutcome{-1, LoadOutcome::Message::Error, "", std::move(text)};
}

LoadOutcome Success(std::string caption, std::string text) {
  return LoadOutcome{0, LoadOutcome::Message::Note, std::move(caption), std::move(text)};
}

LoadOutcome GraphTypeNotSpecified() {
  return Failure("Graph Type Not Specified!");
}

std::string FilePathText(const GraphDocument& doc) {
  return std::string(TextOf(doc.filePath));
}

// A blank for the bar group count: any code below 33 or above 127.
bool IsFieldSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 33 || code > 127;
}

bool StartsLikeNumber(std::string_view field) {
  if (field.empty()) return false;
  const char c = field[0];
  return (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.';
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && IsFieldSeparator(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !IsFieldSeparator(line[pos])) ++pos;
    if (pos > start) fields.push_back(line.substr(start, pos - start));
  }
  return fields;
}

// Groups per bar sample, from the first line that starts with neither '#' nor '!' and holds a
// digit, or else from the last line of the file. A file without any line has one group.
std::int16_t CountBarGroups(DataFileLines& lines) {
  std::string line;
  std::string chosen;
  while (lines.Next(line)) {
    chosen = line;
    if (!line.starts_with('#') && !line.starts_with('!') && CountDigits(line) > 0) break;
  }
  const std::vector<std::string_view> fields = SplitFields(chosen);
  std::int16_t groups = 1;
  if (fields.size() >= 2 && StartsLikeNumber(fields[1])) groups = 2;
  if (fields.size() >= 3 && StartsLikeNumber(fields[2])) groups = 3;
  return groups;
}

LoadOutcome LoadPoints(GraphDocument& doc, std::string_view contents) {
  doc.pointCount = 0;
  doc.barGroupCount = 1;
  doc.curveCount = 1;
  // A data line without a symbol keeps the symbol text of the line before; before the first
  // symbol the text is empty, which gives code 0 (the code of points that were never marked).
  std::string symbolText;
  DataFileLines lines(contents);
  std::string line;
  for (int lineNumber = 1; lines.Next(line); ++lineNumber) {
    if (line.starts_with('#')) {
      HeaderLineResult header = ApplyHeaderLine(doc, line, lineNumber);
      if (header.status != kHeaderAccepted) return Failure(std::move(header.error));
      continue;
    }
    if (line.starts_with('!') || CountDigits(line) < 2) continue;

    const int n = doc.pointCount + 1;
    std::size_t pos = 0;
    double value = 0.0;
    if (ScanReal(line, pos, value) == ScanStatus::Ok) {
      doc.xValues[n] = value;
      if (ScanReal(line, pos, value) == ScanStatus::Ok) {
        doc.yValues[n] = value;
        ScanWord(line, pos, kSymbolTextLength, symbolText);
      }
    }
    doc.pointSymbols[n] = ParseSymbolText(symbolText);
    if (n > 1 && doc.pointSymbols[n] != doc.pointSymbols[n - 1]) {
      ++doc.curveCount;
      // The bar layout holds at most three groups; the area graph's colours follow curveCount.
      if (doc.barGroupCount < kMaxBarGroups) ++doc.barGroupCount;
    }
    doc.pointCount = static_cast<std::int16_t>(n);
    if (doc.pointCount > kMaxFilePoints) {
      doc.pointCount = 1;
      return Failure(FormatText("Invalid Data in File: %s", FilePathText(doc).c_str()));
    }
  }
  if (doc.lastGraphKind < 0) return GraphTypeNotSpecified();
  return Success(" Data Loaded OK ",
                 FormatText("Number of Data Points Loaded:  %d", doc.pointCount));
}

LoadOutcome LoadBars(GraphDocument& doc, std::string_view contents) {
  DataFileLines lines(contents);
  const std::int16_t groups = CountBarGroups(lines);
  doc.barGroupCount = groups;
  const int maxSamples = kChartCapacity / groups;

  lines.Rewind();
  int samples = 0;
  std::string line;
  for (int lineNumber = 1; lines.Next(line); ++lineNumber) {
    if (line.starts_with('#')) {
      HeaderLineResult header = ApplyHeaderLine(doc, line, lineNumber);
      if (header.status != kHeaderAccepted) return Failure(std::move(header.error));
      continue;
    }
    if (line.starts_with('!') || CountDigits(line) == 0) continue;
    if (samples >= maxSamples) return Failure("Too Many Bars!");
    std::size_t pos = 0;
    for (int g = 1; g <= groups; ++g) {
      double value = 0.0;
      if (ScanReal(line, pos, value) != ScanStatus::Ok) break;
      doc.chartValues[samples * groups + g] = value;
    }
    ++samples;
  }
  doc.samplesPerGroup = static_cast<std::int16_t>(samples);
  if (doc.lastGraphKind < 0) return GraphTypeNotSpecified();
  return Success("Data Loaded OK",
                 FormatText(" Loaded:  %d Bar Groups, %d Bars per Group ", groups, samples));
}

LoadOutcome LoadPies(GraphDocument& doc, std::string_view contents) {
  DataFileLines lines(contents);
  int slices = 0;
  std::string line;
  for (int lineNumber = 1; slices < kMaxPieValues && lines.Next(line); ++lineNumber) {
    if (line.starts_with('#')) {
      HeaderLineResult header = ApplyHeaderLine(doc, line, lineNumber);
      if (header.status != kHeaderAccepted) return Failure(std::move(header.error));
      continue;
    }
    if (line.starts_with('!') || CountDigits(line) == 0) continue;
    std::size_t pos = 0;
    double value = 0.0;
    if (ScanReal(line, pos, value) == ScanStatus::Ok) doc.chartValues[slices + 1] = value;
    ++slices;
  }
  doc.sliceCount = static_cast<std::int16_t>(slices);
  if (doc.lastGraphKind < 0) return GraphTypeNotSpecified();
  return Success(" Data Loaded OK ", FormatText("Loaded:  Data for %d Pie Sections", slices));
}

// Every load ends with counts the drawings can index by, whatever the file held or where it
// stopped (a bar file may change the group count and then fail with the old sample count).
template <typename Load>
LoadOutcome LoadKeepingCountsValid(GraphDocument& doc, DisplayState kind, Load load) {
  doc.lastGraphKind = static_cast<std::int16_t>(-kind);
  LoadOutcome outcome = load();
  KeepChartCountsValid(doc);
  return outcome;
}

}  // namespace

LoadOutcome LoadPointData(GraphDocument& doc, std::string_view contents, DisplayState kind) {
  return LoadKeepingCountsValid(doc, kind, [&] { return LoadPoints(doc, contents); });
}

LoadOutcome LoadBarData(GraphDocument& doc, std::string_view contents, DisplayState kind) {
  return LoadKeepingCountsValid(doc, kind, [&] { return LoadBars(doc, contents); });
}

LoadOutcome LoadPieData(GraphDocument& doc, std::string_view contents, DisplayState kind) {
  return LoadKeepingCountsValid(doc, kind, [&] { return LoadPies(doc, contents); });
}
