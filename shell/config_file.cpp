#include "shell/config_file.h"

#include <system_error>

#include "document/message_boxes.h"
#include "shell/config_format.h"
#include "shell/config_location.h"

void ReadConfig(GraphDocument& doc) {
  const EnvironmentLookup environment = ProcessEnvironment();
  const std::optional<ConfigPlace> found =
      FindConfigFile(ConfigPlaces(kConfigFileName, environment));
  doc.configSaveFile = ConfigSaveFile(found, kConfigFileName, environment).string();
  switch (ReadConfigFile(doc, found ? found->file : std::filesystem::path(kConfigFileName))) {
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
  const std::filesystem::path file =
      doc.configSaveFile.empty() ? std::filesystem::path(kConfigFileName)
                                 : std::filesystem::path(doc.configSaveFile);
  // The user's configuration folder may not exist yet; a failure shows as the file's.
  if (file.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  switch (WriteConfigFile(doc, file)) {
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
