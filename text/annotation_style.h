#pragma once
// Changes of the text style that the next annotations receive. A change reaches the current
// style and every free slot at once, never a string already placed.

#include <cstdint>

#include "document/graph_document.h"

enum class TextStyleField { Italic, Underline, Bold, Face, Size };

// Sets one field of the current text style and of every free slot.
void SetTextStyleField(GraphDocument& doc, TextStyleField field, std::int16_t value);

// Writes the whole current style into the pending slot (when the table is not full).
void ApplyCurrentStyleToPendingSlot(GraphDocument& doc);
