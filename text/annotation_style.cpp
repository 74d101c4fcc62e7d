/*
 * A style change is written twice: into the document's current style and, through a SetField
 * overload for each target, into every slot from the pending one up to slot 30. Placed strings are
 * skipped, so they keep the style they were placed with.
 */
#include "text/annotation_style.h"

#include <algorithm>

#include "text/annotation_slots.h"

namespace {

// The slot keeps the three flags in 8-bit unsigned fields and the face in an 8-bit signed field,
// so the value is narrowed to fit.
void SetField(TextAnnotation& slot, TextStyleField field, std::int16_t value) {
  switch (field) {
    case TextStyleField::Italic:
      slot.italic = static_cast<std::uint8_t>(value);
      break;
    case TextStyleField::Underline:
      slot.underline = static_cast<std::uint8_t>(value);
      break;
    case TextStyleField::Bold:
      slot.bold = static_cast<std::uint8_t>(value);
      break;
    case TextStyleField::Face:
      slot.faceIndex = static_cast<std::int8_t>(value);
      break;
    case TextStyleField::Size:
      slot.sizeIndex = value;
      break;
  }
}

void SetField(TextStyle& style, TextStyleField field, std::int16_t value) {
  switch (field) {
    case TextStyleField::Italic:
      style.italic = value;
      break;
    case TextStyleField::Underline:
      style.underline = value;
      break;
    case TextStyleField::Bold:
      style.bold = value;
      break;
    case TextStyleField::Face:
      style.faceIndex = value;
      break;
    case TextStyleField::Size:
      style.sizeIndex = value;
      break;
  }
}

}  // namespace

void SetTextStyleField(GraphDocument& doc, TextStyleField field, std::int16_t value) {
  SetField(doc.currentTextStyle, field, value);
  // Clamping to 1 keeps slot 0 out when the count is negative; with a count of 3, slots 4..30
  // change.
  const int firstFree = std::max<int>(doc.annotationCount + 1, 1);
  for (int i = firstFree; i <= kMaxAnnotations; ++i) SetField(doc.annotations[i], field, value);
}

void ApplyCurrentStyleToPendingSlot(GraphDocument& doc) {
  // A full table (30) or a negative count has no pending slot to write.
  if (doc.annotationCount < 0 || doc.annotationCount >= kMaxAnnotations) return;
  ApplyCurrentTextStyle(doc, doc.annotations[doc.annotationCount + 1]);
}
