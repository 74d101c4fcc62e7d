/*
 * These operations keep the table's layout: slots 1..annotationCount hold placed strings, and slot
 * annotationCount + 1 is the pending one. Each writer checks the count before indexing the table,
 * and deleting restores the free-slot style.
 */
#include "text/annotation_slots.h"

namespace {

// Counts 0..29 have a pending slot (1..30); a full or negative count has none, so slot 31 is never
// written.
[[nodiscard]] bool HasPendingSlot(const GraphDocument& doc) {
  return doc.annotationCount >= 0 && doc.annotationCount < kMaxAnnotations;
}

}  // namespace

void StorePendingText(GraphDocument& doc, std::string_view text) {
  if (!HasPendingSlot(doc)) return;
  StoreText(doc.annotations[doc.annotationCount + 1].text, text);
}

void StorePendingPosition(GraphDocument& doc, std::int16_t x, std::int16_t y) {
  if (!HasPendingSlot(doc)) return;
  TextAnnotation& slot = doc.annotations[doc.annotationCount + 1];
  slot.x = x;
  slot.y = y;
}

void ApplyCurrentTextStyle(const GraphDocument& doc, TextAnnotation& slot) {
  const TextStyle& style = doc.currentTextStyle;
  slot.faceIndex = static_cast<std::int8_t>(style.faceIndex);
  slot.sizeIndex = style.sizeIndex;
  slot.italic = static_cast<std::uint8_t>(style.italic);
  slot.underline = static_cast<std::uint8_t>(style.underline);
  slot.bold = static_cast<std::uint8_t>(style.bold);
  slot.pitchAndFamily = 0;
}

void DeleteLastAnnotation(GraphDocument& doc) {
  // Only counts 1..30 name a placed slot; resetting the freed slot to the current style keeps
  // every free slot carrying it.
  if (doc.annotationCount <= 0 || doc.annotationCount > kMaxAnnotations) return;
  TextAnnotation& slot = doc.annotations[doc.annotationCount];
  ClearText(slot.text);
  ApplyCurrentTextStyle(doc, slot);
  --doc.annotationCount;
}
