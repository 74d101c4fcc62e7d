#pragma once
// The bar data editor (template ABOUTBOX4): the values of up to three bar groups for each
// sample, ten samples a page, with the item, legend and main titles and the two bar counts.
// The page on screen is stored whenever it changes and at OK; Cancel drops only that page.

#include <cstdint>

#include "platform/messages.h"
#include "data_entry/data_editor_page.h"
#include "document/graph_document.h"

// Shows samples first..first + 9: their values under the document's group count, their item
// titles (emptied first for samples beyond samplesPerGroup) and their numbers.
void LoadBarPage(GraphDocument& doc, win::HWND dialog, std::int16_t first);

// Takes the two counts typed, then stores samples first..first + 9 under the new group count:
// values into chartValues elements 1..30 only, titles into itemTitles slots that exist.
void StoreBarPage(GraphDocument& doc, win::HWND dialog, std::int16_t first);

// The dialog procedure over `doc`; `page` is where the dialog stands while it is open.
win::BOOL BarDataDialogProc(GraphDocument& doc, DataEditorPage& page, win::HWND dialog,
                            win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
