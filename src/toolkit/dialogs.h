#pragma once
// The modal message boxes the program shows, the folder picker of its menu, and the brief sign that a
// command was done. The Qt layer implements them with real boxes; tests script them.
#include <cstddef>
#include <string>
#include <vector>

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
  // A question ("確認", question icon) answered by one of `buttons`, the first the default, the last the
  // answer of Esc and of closing the box. The index of the button pressed.
  virtual std::size_t ask(const base::Bytes& message, const std::vector<base::Bytes>& buttons) = 0;
  // The folder picker, opened in `startFolder` (a path in the file system's encoding), where the user picks
  // one folder or several at once. The folders picked, as paths in the file system's encoding; none when the
  // user cancels.
  virtual std::vector<std::string> chooseFolders(const std::string& startFolder) = 0;
  // A brief sign that a command was done (saved, copied, moved to the trash): it asks for nothing, keeps
  // no window waiting and goes by itself.
  virtual void showDone(const base::Bytes& message) = 0;
};

}  // namespace toolkit
