/*
 * Turns vortelin-render's argument list into a RenderJob with the flags around it, and splits
 * jobs-file lines into such lists. Parser walks the arguments once, left to right. Paths, the
 * graph kind, the expressions, the size and the output file are stored in the job directly. Each
 * menu-like setting becomes a closure appended to job.settings, so the settings replay on the
 * document later in command-line order. The first failure stops the walk and its text goes to
 * usageError, and Run then checks how the options fit together. SplitJobLine yields the words that
 * ParseRenderArguments takes for one jobs-file line.
 */
#include "app/render_job.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <map>

#include "document/fixed_text.h"
#include "resources/graph_kinds.h"

namespace {

// Highest palette index the colour options take; ReadInteger's bounds are inclusive, so 63 passes
// and 64 is rejected.
constexpr int kLastPaletteIndex = 63;

struct GraphName {
  std::string_view name;
  GraphKind kind;
};
// Names that --graph accepts, searched in order by Graph; each maps to the kind whose Draw id
// becomes job.graph.
constexpr std::array<GraphName, 8> kGraphNames = {{
    {"f2d", GraphKind::kF2D},
    {"g3d", GraphKind::kG3D},
    {"xy", GraphKind::kXYLine},
    {"polar", GraphKind::kPolar},
    {"log", GraphKind::kLog},
    {"area", GraphKind::kArea},
    {"bar", GraphKind::kBar},
    {"pie", GraphKind::kPie},
}};

// Parses the whole text as a double with std::from_chars, so empty text, a leading blank or a
// trailing character such as the x of "1.5x" gives nothing.
std::optional<double> ReadReal(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Whole-text integer parse with an inclusive range: ReadInteger("250", 3, 250) is 250, while "251"
// or "12a" give nothing, and a number too big for int fails through from_chars' out-of-range
// error.
std::optional<int> ReadInteger(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// Splits at every comma and keeps empty parts, so the result is never empty: "" gives one empty
// part, "1,,2" gives three parts, and a trailing comma adds an empty last part, which the readers
// of the parts then reject.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t comma = text.find(',');
    parts.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

// A switch of the document: on is 1, off is 0.
using Switch = std::int16_t GraphDocument::*;
// Options that take on or off, each bound to the int16 field it sets; std::less<> lets Option look
// them up with a std::string.
const std::map<std::string_view, Switch, std::less<>> kSwitches = {
    {"--grid", &GraphDocument::showGrid},       {"--connect", &GraphDocument::connectLines},
    {"--symbols", &GraphDocument::showSymbols}, {"--3d", &GraphDocument::style3D},
    {"--bands", &GraphDocument::bandColoring},  {"--percentages", &GraphDocument::showPercentages},
};

// A title of the document with its size.
template <std::size_t N>
void StoreTitle(RenderJob& job, FixedText<N> GraphDocument::*field, std::string text) {
  // The text is captured by value and stored only when the settings are applied to a document,
  // after the data file.
  job.settings.push_back([field, text](GraphDocument& doc) { StoreText(doc.*field, text); });
}

// One pass over the arguments. args_ is a reference, so a Parser must not outlive the vector it
// was given; ParseRenderArguments only uses it as a temporary.
class Parser {
 public:
  Parser(const std::vector<std::string>& args, bool jobLine) : args_(args), jobLine_(jobLine) {}

  // Options are read until the arguments run out or one fails. The combination checks below run
  // only after a clean walk, and the first check that fails is the one reported.
  ParsedCommandLine Run() {
    while (next_ < args_.size() && result_.usageError.empty()) Option(args_[next_++]);
    if (!result_.usageError.empty()) return result_;
    // In a jobs file each line is one picture, so the options that would start other work are
    // refused there.
    if (jobLine_ && (result_.jobsPath || result_.help || result_.version))
      return Fail("--jobs, --help and --version cannot stand in a jobs file");
    // help, version or --jobs mean no picture is drawn from this command line itself, so -o is
    // needed only otherwise. The options given before --jobs are checked here too, without -o.
    const bool oneJob = !result_.jobsPath && !result_.help && !result_.version;
    if (result_.job.output.empty() && oneJob) return Fail("no output file (-o FILE)");
    const RenderJob& job = result_.job;
    // graph 0 means unset, and with neither a data file nor expressions nothing could choose it
    // later.
    if (oneJob && job.graph == 0 && !job.dataPath && job.expressions.empty())
      return Fail("nothing to draw: give --graph, --data or --expr");
    // These checks use the last --graph given, since Graph overwrites job.graph each time. Without
    // --graph the expressions pass here, and the graph is settled from the data file or the
    // expressions when the document is prepared.
    if (job.graph == display::kDrawG3D && job.expressions.size() > 1)
      return Fail("g3d draws one expression");
    if (job.graph != 0 && job.graph != display::kDrawG3D && job.graph != display::kDrawF2D &&
        !job.expressions.empty())
      return Fail("--expr is for f2d and g3d");
    return result_;
  }

 private:
  // Records the message and returns a copy of the result so callers can return it directly; Run's
  // loop stops once a message is set.
  ParsedCommandLine Fail(std::string message) {
    result_.usageError = std::move(message);
    return result_;
  }

  // The value of the option just read; empty (after an error) when there is none.
  std::optional<std::string> Value(std::string_view option) {
    // Takes the next argument whatever it looks like, so "-o --grid" makes the output file
    // "--grid"; only running out of arguments is an error.
    if (next_ >= args_.size()) {
      Fail(std::string(option) + " needs a value");
      return std::nullopt;
    }
    return args_[next_++];
  }

  // Options without a value are matched first. Anything else goes through OptionWithValue, which
  // either consumes the value or records an unknown option.
  void Option(const std::string& option) {
    RenderJob& job = result_.job;
    if (option == "--help" || option == "-h") {
      result_.help = true;
    } else if (option == "--version") {
      result_.version = true;
    } else if (option == "--auto" || option == "--manual") {
      // Scaling is stored as 1 for --auto and 0 for --manual. It is applied in order with the
      // other settings, so the last of the two wins.
      const std::int16_t on = option == "--auto" ? 1 : 0;
      job.settings.push_back([on](GraphDocument& doc) { doc.autoScaling = on; });
    } else if (kSwitches.contains(option)) {
      SwitchOption(option, kSwitches.find(option)->second);
    } else if (auto value = OptionWithValue(option)) {
      WithValue(option, *value);
    }
  }

  // Every remaining option takes one value.
  std::optional<std::string> OptionWithValue(const std::string& option) {
    // Every name here is handled either by WithValue or by Styles, where WithValue falls through.
    static const std::array<std::string_view, 20> kNames = {
        "--config", "--data",       "--graph",   "--expr",       "--range",      "--points",
        "--accuracy", "--title",    "--xtitle",  "--ytitle",     "--axis-color", "--plot-colors",
        "--background", "--fill",   "--log",     "--input",      "--pie-radius", "--size",
        "-o",         "--jobs"};
    for (std::string_view name : kNames)
      if (option == name) return Value(option);
    Fail("unknown option " + option + " (--help lists them)");
    return std::nullopt;
  }

  // The value is consumed before it is checked, so "--grid yes" fails on yes instead of reading
  // yes as the next option.
  void SwitchOption(std::string_view option, Switch field) {
    const std::optional<std::string> value = Value(option);
    if (!value) return;
    if (*value != "on" && *value != "off") {
      Fail(std::string(option) + " takes on or off");
      return;
    }
    const std::int16_t on = *value == "on" ? 1 : 0;
    result_.job.settings.push_back([field, on](GraphDocument& doc) { doc.*field = on; });
  }

  // Paths, the output and the jobs file are stored as given, so a repeated option keeps its last
  // value. Every other option is checked here and becomes a setting closure.
  void WithValue(const std::string& option, const std::string& value) {
    RenderJob& job = result_.job;
    if (option == "--config") {
      job.configPath = value;
    } else if (option == "--data") {
      job.dataPath = value;
    } else if (option == "-o") {
      job.output = value;
    } else if (option == "--jobs") {
      result_.jobsPath = value;
    } else if (option == "--graph") {
      Graph(value);
    } else if (option == "--expr") {
      // An expression of 131 characters or a fifth --expr is refused before it is stored. Whether
      // the count suits the graph is checked in Run, once the graph is known.
      if (value.empty() || value.size() > kLongestExpression)
        return void(Fail("an expression has 1 to 130 characters"));
      if (job.expressions.size() == kMostF2DExpressions)
        return void(Fail("at most four expressions"));
      job.expressions.push_back(value);
    } else if (option == "--range") {
      Range(value);
    } else if (option == "--points") {
      // The window's Number of Points takes 3..250 (the help says so); the renderer the same.
      const std::optional<int> n = ReadInteger(value, 3, 250);
      if (!n) return void(Fail("--points takes a whole number from 3 to 250"));
      // The 3..250 check above makes the narrowing to int16 exact.
      job.settings.push_back(
          [n = static_cast<std::int16_t>(*n)](GraphDocument& doc) { doc.pointCount = n; });
    } else if (option == "--accuracy") {
      // Names map to the document's accuracy constants; any other word, such as "max", fails.
      const std::map<std::string_view, std::int16_t> kinds = {
          {"low", kAccuracyLow}, {"medium", kAccuracyMedium}, {"high", kAccuracyHigh}};
      const auto it = kinds.find(value);
      if (it == kinds.end()) return void(Fail("--accuracy takes low, medium or high"));
      job.settings.push_back([a = it->second](GraphDocument& doc) { doc.g3dAccuracy = a; });
    } else if (option == "--title") {
      StoreTitle(job, &GraphDocument::mainTitle, value);
    } else if (option == "--xtitle") {
      StoreTitle(job, &GraphDocument::horizontalTitle, value);
    } else if (option == "--ytitle") {
      StoreTitle(job, &GraphDocument::verticalTitle, value);
    } else {
      Styles(option, value);
    }
  }

  void Styles(const std::string& option, const std::string& value) {
    RenderJob& job = result_.job;
    // Both take one palette index. The axis colour lives in slot 0 of colorSlots, ahead of the
    // plot colours.
    if (option == "--axis-color" || option == "--background") {
      const std::optional<int> c = ReadInteger(value, 0, kLastPaletteIndex);
      if (!c) return void(Fail(option + " takes a palette index 0..63"));
      const auto color = static_cast<PaletteIndex>(*c);
      if (option == "--axis-color")
        job.settings.push_back([color](GraphDocument& doc) { doc.colorSlots[0] = color; });
      else
        job.settings.push_back([color](GraphDocument& doc) { doc.backgroundColor = color; });
    } else if (option == "--plot-colors") {
      std::vector<PaletteIndex> colors;
      // Each part must be an index 0..63, and empty parts from SplitCommas fail. An eleventh part
      // fails because the count is checked before pushing.
      for (std::string_view part : SplitCommas(value)) {
        const std::optional<int> c = ReadInteger(part, 0, kLastPaletteIndex);
        if (!c || colors.size() == 10) return void(Fail("--plot-colors takes 1 to 10 indexes 0..63"));
        colors.push_back(static_cast<PaletteIndex>(*c));
      }
      // Colours fill the slots from 1 in order and leave later slots as they were: "3,5" sets slot
      // 1 to 3 and slot 2 to 5 only.
      job.settings.push_back([colors](GraphDocument& doc) {
        for (std::size_t k = 0; k < colors.size(); ++k) doc.colorSlots[k + 1] = colors[k];
      });
    } else if (option == "--fill") {
      const std::map<std::string_view, std::int16_t> styles = {
          {"solid", kFillSolid}, {"hatch", kFillHatch}, {"pattern", kFillMonoPattern}};
      const auto it = styles.find(value);
      if (it == styles.end()) return void(Fail("--fill takes solid, hatch or pattern"));
      job.settings.push_back([s = it->second](GraphDocument& doc) { doc.fillStyle = s; });
    } else if (option == "--log") {
      // The Log menu's three styles: linear x with log y, log x with linear y, both.
      const std::map<std::string_view, std::int16_t> styles = {{"y", 1}, {"x", 2}, {"xy", 3}};
      // y is stored as 1, x as 2 and xy as 3; any other word fails.
      const auto it = styles.find(value);
      if (it == styles.end()) return void(Fail("--log takes x, y or xy"));
      job.settings.push_back([s = it->second](GraphDocument& doc) { doc.logStyle = s; });
    } else if (option == "--input") {
      if (value != "polar" && value != "rect") return void(Fail("--input takes polar or rect"));
      // polar is stored as 1 and rect as 2.
      const std::int16_t format = value == "polar" ? 1 : 2;
      job.settings.push_back([format](GraphDocument& doc) { doc.polarInputFormat = format; });
    } else if (option == "--pie-radius") {
      // No range check is made here; the value is stored as parsed.
      const std::optional<double> r = ReadReal(value);
      if (!r) return void(Fail("--pie-radius takes a number"));
      job.settings.push_back([r = *r](GraphDocument& doc) { doc.pieRadius = r; });
    } else if (option == "--size") {
      Size(value);
    }
  }

  // Linear search of kGraphNames, where the name must match exactly, in lower case.
  void Graph(std::string_view value) {
    for (const GraphName& g : kGraphNames)
      if (g.name == value) {
        // job.graph holds the Draw id of the kind, not the kind itself.
        result_.job.graph = static_cast<DisplayState>(DrawId(g.kind));
        return;
      }
    Fail("--graph takes f2d, g3d, xy, polar, log, area, bar or pie");
  }

  // Parsing stops at the first part that is not a number, so comparing the count read with the
  // count of parts rejects any bad part: "0,10,x,5" reads two numbers out of four parts.
  void Range(std::string_view value) {
    std::vector<double> v;
    for (std::string_view part : SplitCommas(value)) {
      const std::optional<double> x = ReadReal(part);
      if (!x) break;
      v.push_back(*x);
    }
    if ((v.size() != 4 && v.size() != 6) || v.size() != SplitCommas(value).size())
      return void(Fail("--range takes XMIN,XMAX,YMIN,YMAX[,ZMIN,ZMAX]"));
    // Four values set x and y only, and six values also set z. For example, "0,10,-5,5" gives xMin
    // 0, xMax 10, yMin -5 and yMax 5.
    result_.job.settings.push_back([v](GraphDocument& doc) {
      doc.xMin = v[0];
      doc.xMax = v[1];
      doc.yMin = v[2];
      doc.yMax = v[3];
      if (v.size() == 6) {
        doc.zMin = v[4];
        doc.zMax = v[5];
      }
    });
  }

  // Splits at the first lowercase x, so "800x600" gives 800 by 600. "800", "800X600" and
  // "800x600x2" all fail, the last because "600x2" is not a whole number.
  void Size(std::string_view value) {
    const std::size_t x = value.find('x');
    const std::optional<int> w =
        x == std::string_view::npos ? std::nullopt : ReadInteger(value.substr(0, x), 1, kLargestRenderSide);
    const std::optional<int> h =
        x == std::string_view::npos ? std::nullopt : ReadInteger(value.substr(x + 1), 1, kLargestRenderSide);
    // Each side must lie in 1..kLargestRenderSide.
    if (!w || !h) return void(Fail("--size takes WIDTHxHEIGHT, each 1..8000"));
    result_.job.size = gdi::Size{*w, *h};
  }

  const std::vector<std::string>& args_;
  bool jobLine_;
  // Index of the next argument to read; Value advances it past an option's value.
  std::size_t next_ = 0;
  ParsedCommandLine result_;
};

}  // namespace

// Uses a fresh Parser for each call, so no state carries over between command lines or jobs.
ParsedCommandLine ParseRenderArguments(const std::vector<std::string>& args, bool jobLine) {
  return Parser(args, jobLine).Run();
}

// Walks the line once. quote holds the open quote character or 0, and inWord marks that a word has
// begun even while it is empty, so '' or "" gives an empty word.
std::optional<std::vector<std::string>> SplitJobLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote == '"' && i + 1 < line.size()) {
        word += line[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // The word is cleared after the move because a moved-from string's contents are unspecified.
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      // Quotes join with the text beside them: a"b c"d gives the single word ab cd.
      if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '\\' && i + 1 < line.size()) {
        word += line[++i];
      } else {
        word += c;
      }
    }
  }
  // An open quote makes the whole line unusable instead of guessing where the word ends.
  if (quote) return std::nullopt;
  if (inWord) words.push_back(std::move(word));
  return words;
}

const char* RenderUsage() {
  return R"(Usage: vortelin-render [OPTIONS] -o FILE
       vortelin-render [OPTIONS] --jobs FILE

Draws one graph exactly as the VORTELIN window shows it after Draw, and writes it to FILE:
by the file's extension: .png the window's pixels exactly, .pdf or .svg the same drawing as
vectors (text stays text; the PDF embeds its fonts, the SVG names them).

Document:
  --config FILE        settings file (default: ./vortelin.cfg when present, else the defaults)
  --data FILE          data file, read like Load data file ('-' reads standard input)
  --graph KIND         f2d, g3d, xy, polar, log, area, bar or pie (default: the data file's
                       GRAPH line, or f2d when only expressions are given)
  --expr TEXT          an expression: up to four for f2d, one G(X,Y) for g3d
Settings (applied after the data file, in order):
  --range XMIN,XMAX,YMIN,YMAX[,ZMIN,ZMAX]
  --auto | --manual    scaling
  --points N           number of points (3..250)
  --accuracy low|medium|high                       g3d accuracy
  --title TEXT  --xtitle TEXT  --ytitle TEXT       main, horizontal and vertical titles
  --axis-color N  --background N                   palette indexes 0..63
  --plot-colors N[,N...]                           plot and fill colours 1..10
  --fill solid|hatch|pattern                       fill style of area, bar and pie
  --grid on|off  --connect on|off  --symbols on|off  --3d on|off
  --bands on|off  --percentages on|off
  --log x|y|xy         which axes of the log graph are logarithmic
  --input polar|rect   polar data as angle and radius, or as x and y
  --pie-radius R
Output:
  --size WxH           client area in pixels (default 897x647: the window on a 1024x768 screen)
  -o FILE              output file
  --jobs FILE          one command line per line (blank lines and lines starting with # are
                       skipped); the options given before --jobs apply to every job
  --help               this text
  --version            the version

Exit status: 0 done; 1 the program reported an error (a syntax or math error, a data file
message: its text is on standard error, and no output file is written); 2 a usage error.
In a jobs file every job is tried; errors name the job's line.
)";
}
