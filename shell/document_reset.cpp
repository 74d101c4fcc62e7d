/*
 * Applies the defaults, then reads the configuration file over them.
 */
#include "shell/document_reset.h"

#include "shell/config_file.h"

void ResetDocument(GraphDocument& doc) {
  ResetDocumentDefaults(doc);
  ReadConfig(doc);
}
