// Renders SIN(X)*COS(Y) at every accuracy, with and without frame and bands, into PNG files
// of 1024 x 768 and 400 x 300 in the folder given (default: the current one), for looking at.

#include <cstdio>
#include <memory>
#include <string>

#include "document/palette.h"
#include "function_plots/g3d_surface.h"
#include "shell/graph_renderers.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/png_writer.h"
#include "tests/support/recording_backend.h"

int main(int argc, char** argv) {
  // The first command-line argument, if there is one, is the output folder.
  const std::string folder = argc > 1 ? argv[1] : ".";
  // A RecordingBackend takes the place of a real window system for the drawing code.
  win::InstallBackend(std::make_unique<RecordingBackend>());
  auto doc = std::make_unique<GraphDocument>();
  // Starts from the document defaults, then sets the title that appears on every image.
  ResetDocumentDefaults(*doc);
  StoreText(doc->mainTitle, "G(X,Y) = SIN(X)*COS(Y)");

  const struct {
    std::int16_t id;
    const char* name;
  } accuracies[] = {{kAccuracyLow, "low"}, {kAccuracyMedium, "medium"}, {kAccuracyHigh, "high"}};
  const struct {
    int width, height;
    const char* suffix;
  } sizes[] = {{1024, 768, ""}, {400, 300, "_400x300"}};
  int failures = 0;
  // 2 sizes x 3 accuracies x frame on or off x bands on or off makes 24 images.
  for (const auto& size : sizes)
    for (const auto& accuracy : accuracies) {
      for (std::int16_t frame : {0, 1}) {
        for (std::int16_t bands : {0, 1}) {
          // A fresh buffer filled with the background colour means no image inherits pixels from
          // the one before it.
          gdi::PixelBuffer pixels(size.width, size.height, PaletteColor(doc->backgroundColor));
          gdi::DeviceContext dc(pixels);
          // The 3-D expression is kept in slot 0, unlike the 2-D expressions, which start at 1.
          StoreText(doc->expressions[0], "SIN(X)*COS(Y)");
          doc->showGrid = frame;
          doc->bandColoring = bands;
          doc->g3dAccuracy = accuracy.id;
          DrawGraphOfKind(*doc, dc, pixels.Bounds(), BrushSet{}, display::kDrawG3D,
                          ScreenColors(*doc));
          // A name such as "g3d_high_frame_bands_400x300.png"; the larger size adds no suffix.
          const std::string path = folder + "/g3d_" + accuracy.name + (frame ? "_frame" : "") +
                                   (bands ? "_bands" : "") + size.suffix + ".png";
          const gdi::PngResult result = gdi::WritePng(pixels, path);
          // A write that fails is reported and counted, and the remaining images are still
          // written.
          if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), result.error.c_str());
            ++failures;
          }
        }
      }
    }
  win::ShutdownBackend();
  // The exit status is 1 if any image could not be written.
  return failures == 0 ? 0 : 1;
}
