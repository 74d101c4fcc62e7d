#include "platform/vector/gui_session.h"

#include <QGuiApplication>

namespace vector_output {
namespace {
char kName[] = "vortelin";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";
}  // namespace

GuiSession::GuiSession() : argv_{kName, kPlatformOption, kOffscreen, nullptr} {
  if (QCoreApplication::instance() != nullptr) return;
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession() = default;

}  // namespace vector_output
