#pragma once
// The modal message boxes the program shows, and the brief sign that a command was done. The Qt layer
// implements them with real boxes; tests script them.
#include "base/bytes.h"

namespace toolkit {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The standard error box: error icon, OK button.
  virtual void showError(const base::Bytes& caption, const base::Bytes& message) = 0;
  // The standard information box: information icon, OK button.
  virtual void showInformation(const base::Bytes& caption, const base::Bytes& message) = 0;
  // The standard Yes/No confirmation ("確認", question icon, Yes the default, No the cancel button).
  // True only for Yes.
  virtual bool confirmYesNo(const base::Bytes& message) = 0;
  // A brief sign that a command was done (saved, copied, moved to the trash): it asks for nothing, keeps
  // no window waiting and goes by itself.
  virtual void showDone(const base::Bytes& message) = 0;
};

}  // namespace toolkit
