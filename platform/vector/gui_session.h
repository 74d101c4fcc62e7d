#pragma once
// A Qt GUI application for the vector writers (fonts need one) in a program without a window:
// made on the offscreen platform when the process has no Qt application yet, ended with the
// session. Where a Qt application exists already, the session changes nothing.

#include <QtGlobal>
#include <memory>

class QGuiApplication;

namespace vector_output {

class GuiSession {
 public:
  GuiSession();
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  int argc_ = 3;
  char* argv_[4];
  QtMessageHandler previousHandler_ = nullptr;
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace vector_output
