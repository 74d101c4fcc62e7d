// export_resources: writes resources of the program as files for installing.
//   export_resources icon SIZE OUT.png   the icon at one size of the desktop's icon theme
//   export_resources help OUT.md         the help text
//   export_resources config OUT.cfg      the settings of a first start (the package's defaults)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/gdi/png_writer.h"
#include "document/graph_document.h"
#include "resources/help_text.h"
#include "shell/config_format.h"
#include "resources/icon.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: export_resources icon SIZE(16..1024) OUT.png\n"
               "       export_resources help OUT.md\n"
               "       export_resources config OUT.cfg\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "icon" && argc == 4) {
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) return Usage();
    const gdi::PngResult result = gdi::WritePng(ProgramIconAtSize(size), argv[3], kIconMargin);
    if (!result.ok) {
      std::fprintf(stderr, "export_resources: %s\n", result.error.c_str());
      return 1;
    }
    return 0;
  }
  if (what == "config" && argc == 3) {
    // The settings of a first start, as Save Configuration would write them.
    auto doc = std::make_unique<GraphDocument>();
    ResetDocumentDefaults(*doc);
    if (WriteConfigFile(*doc, argv[2]) != win::SaveError::None) {
      std::fprintf(stderr, "export_resources: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (what == "help" && argc == 3) {
    std::ofstream out(argv[2], std::ios::binary);
    out << HelpText();
    out.close();
    if (!out) {
      std::fprintf(stderr, "export_resources: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  return Usage();
}
