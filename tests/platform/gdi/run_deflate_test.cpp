/*
 * Checks RunDeflater, which writes a zlib stream into a std::string. Data is fed through Add in
 * pieces, Finish closes the stream, and zlib's uncompress must return Z_OK with the original
 * bytes, which also verifies the checksum. Runs builds inputs from value and count pairs.
 */
#include "platform/gdi/run_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace gdi {
namespace {

// Compresses `data` in pieces of `piece` bytes and inflates it back with zlib, which also
// checks the stream's checksum.
std::vector<std::uint8_t> RoundTrip(const std::vector<std::uint8_t>& data, std::size_t piece) {
  std::string stream;
  RunDeflater deflater(stream);
  for (std::size_t at = 0; at < data.size(); at += piece)
    deflater.Add(data.data() + at, std::min(piece, data.size() - at));
  deflater.Finish();
  // The spare byte makes a decode that yields one byte too many show up as a length mismatch, and
  // it keeps the buffer non-empty for empty input.
  std::vector<std::uint8_t> back(data.size() + 1);
  uLongf size = back.size();
  const int result = uncompress(back.data(), &size,
                                reinterpret_cast<const Bytef*>(stream.data()), stream.size());
  EXPECT_EQ(result, Z_OK);
  // A failed decode returns an empty vector, which differs from every non-empty case.
  back.resize(result == Z_OK ? size : 0);
  return back;
}

std::vector<std::uint8_t> Runs(const std::vector<std::pair<std::uint8_t, std::size_t>>& runs) {
  std::vector<std::uint8_t> data;
  for (const auto& [value, count] : runs) data.insert(data.end(), count, value);
  return data;
}

TEST(RunDeflate, ZlibReadsBackWhatWentIn) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> noise(100000);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> shortRuns;  // many blocks of many symbols, every kind of length
  // Runs are 1 to 300 bytes long; about one in five takes a random value, and the rest cycle
  // through 0, 1 and 2.
  for (int i = 0; shortRuns.size() < 400000; ++i)
    shortRuns.insert(shortRuns.end(), static_cast<std::size_t>(random() % 300 + 1),
                     static_cast<std::uint8_t>(random() % 5 == 0 ? random() : i % 3));
  // Run lengths near 258 and 516 sit on either side of one and two maximum deflate match lengths.
  const std::vector<std::vector<std::uint8_t>> cases = {
      {},
      {42},
      Runs({{0, 1}, {0, 2}}),
      Runs({{255, 3}}),
      Runs({{7, 258}, {8, 259}, {9, 260}, {10, 261}, {11, 516}, {12, 517}}),
      Runs({{200, 200000}}),  // the checksum's sums wrap many times
      Runs({{1, 10}, {1, 10}, {2, 1}, {1, 1}, {2, 1}}),
      noise,
      shortRuns,
  };
  // Pieces of 1 byte, 513 bytes and 1 MiB split runs across Add calls in different ways; 1 MiB
  // sends every case in a single call.
  for (std::size_t c = 0; c < cases.size(); ++c)
    for (const std::size_t piece : {std::size_t{1}, std::size_t{513}, std::size_t{1} << 20})
      EXPECT_EQ(RoundTrip(cases[c], piece), cases[c]) << "case " << c << ", pieces of " << piece;
}

TEST(RunDeflate, LongRunsCostAlmostNothing) {
  std::string stream;
  RunDeflater deflater(stream);
  const std::vector<std::uint8_t> row(1 << 20, 0);
  deflater.Add(row.data(), row.size());
  deflater.Finish();
  EXPECT_LT(stream.size(), 1200u);  // one bit and a few extra per 258 bytes
}

}  // namespace
}  // namespace gdi
