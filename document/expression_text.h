#pragma once
// The text of one expression as the program keeps it: a fixed buffer of which the prompt fills
// at most 130 characters.

#include "document/fixed_text.h"

constexpr int kExpressionSize = 151;
