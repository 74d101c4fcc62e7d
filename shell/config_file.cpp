#include "shell/config_file.h"

#include "document/message_boxes.h"
#include "shell/config_format.h"

void ReadConfig(GraphDocument& doc) {
  switch (ReadConfigFile(doc, kConfigFileName)) {
    case win::FileError::None:
      break;
    case win::FileError::TooLarge:
      // Far larger than any settings file: most likely another file saved under its name.
      ShowNote(doc, "Error", "Config. File [vortelin.cfg] Too Large--Using Defaults");
      break;
    default:
      ShowNote(doc, "Error", "Bad/Missing Config. File [vortelin.cfg]--Using Defaults");
      break;
  }
}

bool WriteConfig(GraphDocument& doc) {
  switch (WriteConfigFile(doc, kConfigFileName)) {
    case win::SaveError::None:
      return true;
    case win::SaveError::CannotCreate:
      ShowNote(doc, "Error", "Cannot Open Config. File [vortelin.cfg]");
      return false;
    case win::SaveError::WriteFailed:
      // The disk is full or the write broke off: the file on disk is still the old one.
      ShowNote(doc, "Error", "Cannot Write Config. File [vortelin.cfg]--Disk Full? Old File Kept");
      return false;
  }
  return false;
}
