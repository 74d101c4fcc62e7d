#include "text/annotation_slots.h"

void StorePendingText(GraphDocument& doc, std::string_view text) {
  if (doc.annotationCount < 0 || doc.annotationCount >= kMaxAnnotations) return;
  StoreText(doc.annotations[doc.annotationCount + 1].text, text);
}
