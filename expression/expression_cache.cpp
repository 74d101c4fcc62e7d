#include "expression/expression_cache.h"

#include <cstring>

#include "expression/scan_copy.h"

bool ExpressionCache::Entry::Holds(std::span<const char> text) const {
  // The same as: the text's length (up to its terminator or the span's end) is `length` and its
  // bytes are the key's; but without measuring a text that matches.
  if (!used || length > text.size()) return false;
  if (length > 0 && std::memcmp(key.data(), text.data(), length) != 0) return false;
  return length == text.size() || text[length] == '\0';
}

ExpressionCache::Entry* ExpressionCache::Find(std::span<const char> text) {
  if (entries_[static_cast<std::size_t>(last_)].Holds(text)) {
    return &entries_[static_cast<std::size_t>(last_)];
  }
  for (int i = 0; i < kEntryCount; ++i) {
    if (entries_[static_cast<std::size_t>(i)].Holds(text)) {
      last_ = i;
      return &entries_[static_cast<std::size_t>(i)];
    }
  }
  return nullptr;
}

ExpressionCache::Entry& ExpressionCache::Add(std::span<const char> text, std::size_t length) {
  last_ = oldest_;
  oldest_ = (oldest_ + 1) % kEntryCount;
  Entry& entry = entries_[static_cast<std::size_t>(last_)];
  ScanCopy copy;
  MakeScanCopy(text, length, copy);
  entry.program.Compile(copy.text.data());
  if (length > 0) std::memcpy(entry.key.data(), text.data(), length);
  entry.length = length;
  entry.lowerCase = copy.lowerCase;
  entry.used = true;
  return entry;
}

double ExpressionCache::Evaluate(std::span<char> text, std::int16_t& status, double variableX,
                                 double variableY) {
  status = 0;
  Entry* entry = Find(text);
  if (entry == nullptr) {
    const std::size_t length = TextLength(text);
    if (length > static_cast<std::size_t>(kMaxExpressionLength)) return 0.0;
    entry = &Add(text, length);
  }

  double value = 0.0;
  if (!entry->program.Run(variableX, variableY, value)) return 0.0;  // a syntax error
  if (entry->lowerCase) {
    // The caller's text is upper case from now on: so is the key that finds it.
    for (std::size_t i = 0; i < entry->length; ++i) {
      text[i] = entry->key[i] = UpperCase(entry->key[i]);
    }
    entry->lowerCase = false;
  }
  status = 1;
  return value;
}
