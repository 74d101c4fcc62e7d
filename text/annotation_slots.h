#pragma once
// The annotation table's slot operations. The pending slot is the slot the next placed string
// will occupy (annotationCount + 1). Every free slot (annotationCount + 1 .. 30) carries the
// current text style, so a string takes the style in force when it is placed and a change of
// style never touches strings already placed.

#include <cstdint>
#include <string_view>

#include "document/graph_document.h"

constexpr int kMaxAnnotations = kAnnotationSlots - 1;  // slots 1..30

// Puts the text typed for the next annotation into the pending slot, cut after 79 characters;
// nothing happens when the table is full.
void StorePendingText(GraphDocument& doc, std::string_view text);

// Puts the client position chosen for the next annotation into the pending slot; nothing
// happens when the table is full.
void StorePendingPosition(GraphDocument& doc, std::int16_t x, std::int16_t y);

// Gives `slot` the current text style (its five style fields) and the default pitch and family.
void ApplyCurrentTextStyle(const GraphDocument& doc, TextAnnotation& slot);

// Removes the newest annotation, if any: its text is emptied and it becomes a free slot with
// the current style.
void DeleteLastAnnotation(GraphDocument& doc);
