#pragma once
// Runs one of the program's dialogs over a test document: the dialog is opened modeless, so the
// test can read it, type into it and press its buttons itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "tests/support/recording_backend.h"
#include "document/graph_document.h"
#include "shell/dialog_request.h"

class DialogFixture : public testing::Test {
 protected:
  using Proc = win::BOOL (*)(GraphDocument&, win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  // A procedure opened for a request: it is handed request_ with every message.
  using RequestProc = win::BOOL (*)(GraphDocument&, const DialogRequest&, win::HWND, win::UINT,
                                    win::WPARAM, win::LPARAM);

  DialogFixture(const char* name, win::DialogTemplate dialogTemplate, Proc proc)
      : DialogFixture(name, std::move(dialogTemplate),
                      [this, proc](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                        return proc(doc_, h, m, w, l);
                      }) {}
  DialogFixture(const char* name, win::DialogTemplate dialogTemplate, RequestProc proc)
      : DialogFixture(name, std::move(dialogTemplate),
                      [this, proc](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                        return proc(doc_, request_, h, m, w, l);
                      }) {}
  DialogFixture(const char* name, win::DialogTemplate dialogTemplate, win::DialogProc proc)
      : name_(name), proc_(std::move(proc)) {
    auto backend = std::make_unique<RecordingBackend>();
    backend_ = backend.get();
    win::InstallBackend(std::move(backend));
    win::RegisterDialogResource(name, std::move(dialogTemplate));
  }
  ~DialogFixture() override {
    Close();
    win::ShutdownBackend();
  }

  void Open() {
    Close();
    dialog_ = win::CreateDialog(name_, win::HWND{}, proc_);
    ASSERT_TRUE(dialog_);
  }
  void Close() {
    if (dialog_ && win::IsWindow(dialog_)) win::DestroyWindow(dialog_);
    dialog_ = win::HWND{};
  }
  win::BOOL Press(int id) {
    return proc_(dialog_, win::WM_COMMAND, win::MAKEWPARAM(id, win::BN_CLICKED),
                 win::HwndToLParam(win::GetDlgItem(dialog_, id)));
  }
  [[nodiscard]] std::string Caption() const { return win::GetWindowText(dialog_); }
  [[nodiscard]] std::string Field(int id) const { return win::GetDlgItemText(dialog_, id); }
  void Type(int id, const std::string& text) { win::SetDlgItemText(dialog_, id, text); }
  [[nodiscard]] std::string LastBox() const {
    return backend_->boxes.empty() ? "" : backend_->boxes.back().text;
  }

  GraphDocument doc_;
  DialogRequest request_;
  RecordingBackend* backend_ = nullptr;
  win::HWND dialog_;

 private:
  const char* name_;
  win::DialogProc proc_;
};
