#include "platform/vector/gui_session.h"

#include <QGuiApplication>

namespace vector_output {
namespace {
char kName[] = "vortelin";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

// The toolkit's own notes (a missing runtime folder, ...) are not the program's messages.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

GuiSession::GuiSession() : argv_{kName, kPlatformOption, kOffscreen, nullptr} {
  if (QCoreApplication::instance() != nullptr) return;
  previousHandler_ = qInstallMessageHandler(Quiet);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession() {
  if (!app_) return;
  app_.reset();
  qInstallMessageHandler(previousHandler_);
}

}  // namespace vector_output
