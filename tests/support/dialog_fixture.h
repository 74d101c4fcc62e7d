/*
 * Runs a dialog procedure against the fixture's own document on a recording backend. The
 * constructor installs the backend and registers the template under `name`. Open creates the
 * dialog with a lambda that passes every message, together with doc_, to the procedure. Press,
 * Type, Field and Caption then act on that window, and LastBox reads the newest recorded message
 * box. The destructor destroys the dialog before it shuts the backend down.
 */
#pragma once
// Runs one of the program's dialogs over a test document: the dialog is opened modeless, so the
// test can read it, type into it and press its buttons itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "tests/support/recording_backend.h"
#include "document/graph_document.h"

class DialogFixture : public testing::Test {
 protected:
  using Proc = win::BOOL (*)(GraphDocument&, win::HWND, win::UINT, win::WPARAM, win::LPARAM);

  DialogFixture(const char* name, win::DialogTemplate dialogTemplate, Proc proc)
      : name_(name), proc_(proc) {
    auto backend = std::make_unique<RecordingBackend>();
    // The raw pointer is taken before the move, because the window system owns the backend from
    // then on; it stays valid until ShutdownBackend in the destructor.
    backend_ = backend.get();
    win::InstallBackend(std::move(backend));
    win::RegisterDialogResource(name, std::move(dialogTemplate));
  }
  ~DialogFixture() override {
    Close();
    win::ShutdownBackend();
  }

  void Open() {
    // Any earlier dialog is destroyed first, so that Open can be called again within one test.
    Close();
    dialog_ = win::CreateDialog(name_, win::HWND{},
                                [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                                  return proc_(doc_, h, m, w, l);
                                });
    ASSERT_TRUE(dialog_);
  }
  void Close() {
    if (dialog_ && win::IsWindow(dialog_)) win::DestroyWindow(dialog_);
    dialog_ = win::HWND{};
  }
  // Calls the procedure directly with the message a button click sends, and returns the
  // procedure's own result.
  win::BOOL Press(int id) {
    return proc_(doc_, dialog_, win::WM_COMMAND, win::MAKEWPARAM(id, win::BN_CLICKED),
                 win::HwndToLParam(win::GetDlgItem(dialog_, id)));
  }
  [[nodiscard]] std::string Caption() const { return win::GetWindowText(dialog_); }
  [[nodiscard]] std::string Field(int id) const { return win::GetDlgItemText(dialog_, id); }
  void Type(int id, const std::string& text) { win::SetDlgItemText(dialog_, id, text); }
  [[nodiscard]] std::string LastBox() const {
    // An empty string when no box has been shown yet.
    return backend_->boxes.empty() ? "" : backend_->boxes.back().text;
  }

  GraphDocument doc_;
  RecordingBackend* backend_ = nullptr;
  win::HWND dialog_;

 private:
  const char* name_;
  Proc proc_;
};
