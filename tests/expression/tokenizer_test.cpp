/*
 * Checks ScanToken, which reads one token from a ScanState's text at its position, returns the
 * token's kind and also leaves the kind, number value and function id in scan.token. A
 * parameterised suite runs upper-case texts through Scan, which collects tokens until End, and
 * compares them with an expected list. The letters X and Y scan as Number tokens carrying the
 * state's variableX and variableY. Two further tests show that an unknown letter is not consumed,
 * that End repeats once the text is used up, and that literals convert exactly as atof does.
 */
#include "expression/tokenizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One token as the test expects it: its kind and, for numbers and functions, what it carries.
struct Expected {
  TokenKind kind;
  // Compared only when kind is Number, just as function is compared only when kind is Function, so
  // these defaults never decide a result.
  double value = 0.0;
  FunctionId function = FunctionId::Abs;
};

Expected Num(double v) {
  return {TokenKind::Number, v};
}
// The 0.0 is never compared, because a Function expectation checks only the kind and the id.
Expected Fn(FunctionId f) {
  return {TokenKind::Function, 0.0, f};
}
// For tokens judged by kind alone, such as the operators, parentheses and Invalid.
Expected Kind(TokenKind k) {
  return {k};
}

// Two different values, one negative, so Num(kX) and Num(kY) tell the variables apart from each
// other and from the plain literals used in the cases.
constexpr double kX = 3.25;
constexpr double kY = -7.5;

// The tokens up to the end of the text (End not included), or up to and including a token that
// consumed nothing (which would repeat for ever).
std::vector<Expected> Scan(const std::string& text) {
  ScanState scan;
  scan.text = text.c_str();
  scan.variableX = kX;
  scan.variableY = kY;
  std::vector<Expected> tokens;
  for (;;) {
    // Where the token should start once blanks are skipped; if ScanToken ends there, it consumed
    // nothing.
    auto before = scan.position;
    while (text[static_cast<std::size_t>(before)] == ' ') ++before;
    const TokenKind kind = ScanToken(scan);
    // The returned kind and the stored kind must always agree.
    EXPECT_EQ(kind, scan.token.kind);
    if (kind == TokenKind::End) break;
    tokens.push_back({kind, scan.token.value, scan.token.function});
    // A token that consumes nothing, such as Invalid on an unknown letter, would be returned again
    // on every call, so it is recorded once and the loop stops. For "1 E5" this gives Number then
    // a single Invalid.
    if (scan.position == before) break;
  }
  return tokens;
}

struct Case {
  const char* text;  // already upper case, as the parser hands it over
  std::vector<Expected> tokens;
};

class TokenizerTest : public testing::TestWithParam<Case> {};

TEST_P(TokenizerTest, GivesTheTokensInOrder) {
  const Case& c = GetParam();
  const std::vector<Expected>& want = c.tokens;
  const std::vector<Expected> got = Scan(c.text);
  // Checking the size first, with ASSERT, keeps the loop below from indexing past the end of got.
  ASSERT_EQ(got.size(), want.size()) << c.text;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << c.text << " token " << i;
    // Values are compared exactly, with no tolerance, so each literal must convert to precisely
    // the double written in the case.
    if (want[i].kind == TokenKind::Number) {
      EXPECT_EQ(got[i].value, want[i].value) << c.text;
    }
    if (want[i].kind == TokenKind::Function) {
      EXPECT_EQ(got[i].function, want[i].function) << c.text;
    }
  }
}

const TokenKind kInvalid = TokenKind::Invalid;

// The number cases show the rules: an exponent takes at most three digits ("1E1234" is 1E123
// followed by 4), a bare or signed E with no digits is swallowed by the number ("2E+" is just 2),
// overflow gives Invalid ("1E999", "1.8E308"), underflow gives 0, and a second dot starts a new
// literal ("1.2.3" is 1.2 then .3).
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizerTest,
    testing::Values(
        Case{"", {}}, Case{"   ", {}}, Case{"  X", {Num(kX)}},
        Case{"\tX", {Kind(kInvalid), Num(kX)}}, Case{"XY", {Num(kX), Num(kY)}},
        Case{"+-*/^()",
             {Kind(TokenKind::Plus), Kind(TokenKind::Minus), Kind(TokenKind::Times),
              Kind(TokenKind::Divide), Kind(TokenKind::Power), Kind(TokenKind::LeftParen),
              Kind(TokenKind::RightParen)}},
        // Number literals.
        Case{".", {Kind(kInvalid)}}, Case{". 5", {Kind(kInvalid), Num(5)}}, Case{".5", {Num(0.5)}},
        Case{"5.", {Num(5)}}, Case{"007", {Num(7)}}, Case{"1.2.3", {Num(1.2), Num(0.3)}},
        Case{"1..2", {Num(1), Num(0.2)}}, Case{"1E1234", {Num(1E123), Num(4)}},
        Case{"2E", {Num(2)}}, Case{"2E+", {Num(2)}}, Case{"2E-X", {Num(2), Num(kX)}},
        Case{"1.E5", {Num(100000)}}, Case{"2.5E-3", {Num(0.0025)}}, Case{"2E+03", {Num(2000)}},
        Case{"1 E5", {Num(1), Kind(kInvalid)}},  // E5 begins no function name
        Case{"1E999", {Kind(kInvalid)}}, Case{"1.8E308", {Kind(kInvalid)}},
        Case{"1E308*2", {Num(1E308), Kind(TokenKind::Times), Num(2)}}, Case{"1E-999", {Num(0)}},
        Case{"4.9E-324", {Num(4.9E-324)}},
        Case{"1.7976931348623157E308", {Num(1.7976931348623157E308)}},
        // Function names: tried in order, the next character never looked at.
        Case{"COSH(X)",
             {Fn(FunctionId::Cosh), Kind(TokenKind::LeftParen), Num(kX),
              Kind(TokenKind::RightParen)}},
        Case{"COSX", {Fn(FunctionId::Cos), Num(kX)}}, Case{"LOG10", {Fn(FunctionId::Log10)}},
        Case{"LOG2", {Fn(FunctionId::Log), Num(2)}}, Case{"EXP", {Fn(FunctionId::Exp)}},
        Case{"SQRT", {Fn(FunctionId::Sqrt)}}, Case{"SQR", {Fn(FunctionId::Sqr)}},
        Case{"SINH", {Fn(FunctionId::Sinh)}},
        Case{"TANH TAN", {Fn(FunctionId::Tanh), Fn(FunctionId::Tan)}},
        Case{"ABS ACOS ASIN ATAN POW10 ROUND TRUNC",
             {Fn(FunctionId::Abs), Fn(FunctionId::Acos), Fn(FunctionId::Asin), Fn(FunctionId::Atan),
              Fn(FunctionId::Pow10), Fn(FunctionId::Round), Fn(FunctionId::Trunc)}},
        Case{"SI", {Kind(kInvalid)}},
        // Characters outside the language.
        Case{":", {Kind(kInvalid)}}, Case{"%", {Kind(kInvalid)}}, Case{"\xC9", {Kind(kInvalid)}},
        Case{"x", {Kind(kInvalid)}}));

TEST(Tokenizer, AnUnknownLetterIsNotConsumedAndEndRepeats) {
  const std::string text = "Q";
  ScanState scan;
  scan.text = text.c_str();
  // An unknown letter comes back as Invalid, and position stays at 0, which is the stall that
  // Scan's loop guards against.
  EXPECT_EQ(ScanToken(scan), TokenKind::Invalid);
  EXPECT_EQ(scan.position, 0);

  const std::string done = "7  ";
  scan = ScanState{};
  scan.text = done.c_str();
  EXPECT_EQ(ScanToken(scan), TokenKind::Number);
  // Trailing blanks are skipped to reach End. Later calls keep returning End, and position stays
  // at the text length, 3.
  EXPECT_EQ(ScanToken(scan), TokenKind::End);
  EXPECT_EQ(ScanToken(scan), TokenKind::End);
  EXPECT_EQ(scan.position, 3);
}

// Literals convert to the same correctly rounded double as atof.
TEST(Tokenizer, LiteralsConvertLikeAtof) {
  // The list mixes long digit strings, leading zeros, very small exponents and values close to the
  // ends of the double range, where the rounding has to come out exactly right.
  for (const char* literal :
       {"0.1", "0.3", "2.675", "1.0000000000001", "123456789012345", "1234567890123456",
        "99999999999999.99", "0.0000000000000000000001", "0.00000000000000000000001",
        "3.141592653589793238", "2.2250738585072014E-308", "123456789012345678901234567890",
        "9007199254740993", ".000000000000000000001E-300", "1E-310", "000000000000000000012.5"}) {
    ScanState scan;
    scan.text = literal;
    ASSERT_EQ(ScanToken(scan), TokenKind::Number) << literal;
    // Exact equality: the scanner's value has to be the same double that atof gives, not merely
    // close to it.
    EXPECT_EQ(scan.token.value, std::atof(literal)) << literal;
  }
}

}  // namespace
