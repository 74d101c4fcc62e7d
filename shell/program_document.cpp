/*
 * Keeps the program's document in a function-local static, built on the first call.
 */
#include "shell/program_document.h"

GraphDocument& TheDocument() {
  static GraphDocument document;
  return document;
}
