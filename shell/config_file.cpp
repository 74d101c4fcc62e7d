#include "shell/config_file.h"

#include "shell/config_format.h"
#include "document/message_boxes.h"

void ReadConfig(GraphDocument& doc) {
  if (!ReadConfigFile(doc, kConfigFileName)) {
    ShowNote(doc, "Error", "Bad/Missing Config. File [vortelin.cfg]--Using Defaults");
  }
}

bool WriteConfig(GraphDocument& doc) {
  if (!WriteConfigFile(doc, kConfigFileName)) {
    ShowNote(doc, "Error", "Cannot Open Config. File [vortelin.cfg]");
    return false;
  }
  return true;
}
