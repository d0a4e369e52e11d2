#pragma once
// Test helper: a modal dialog blocks the test in its exec(), so the test looks at it from the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

// Runs `inspect` on the modal dialog of kind D once it is open; `inspect` must close it.
template <typename D>
void WhenModalOpens(std::function<void(D&)> inspect) {
  QTimer::singleShot(0, [inspect = std::move(inspect)] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "no " << D::staticMetaObject.className() << " is open";
      return;
    }
    inspect(*dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog was left open";
      static_cast<QDialog*>(dialog)->done(0);  // done() is protected in some dialogs
    }
  });
}

}  // namespace testing_support
