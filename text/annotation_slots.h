#pragma once
// The pending annotation slot: the slot the next placed string will occupy (annotationCount + 1).

#include <string_view>

#include "shell/graph_document.h"

constexpr int kMaxAnnotations = kAnnotationSlots - 1;  // slots 1..30

// Puts the text typed for the next annotation into the pending slot, cut after 79 characters;
// nothing happens when the table is full.
void StorePendingText(GraphDocument& doc, std::string_view text);
