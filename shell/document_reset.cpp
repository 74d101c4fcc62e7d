#include "shell/config_file.h"
#include "shell/graph_document.h"

void ResetDocument(GraphDocument& doc) {
  ResetDocumentDefaults(doc);
  ReadConfig(doc);
}
