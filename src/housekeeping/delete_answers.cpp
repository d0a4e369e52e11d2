// Deleting the answer files of the data folder after a confirmation, so that the next survey starts
// without old answers. The survey definition, other files and the results file stay.
#include "app/answer_listing.h"
#include "app/form1.h"
#include "base/files.h"
#include "app/window_texts.h"
#include "tally/answer_files.h"

namespace app {

void TForm1::Button2Click() {
  const Bytes folder = tally::DataFolder(state.StartDir);  // refuses at once when the start folder is unknown
  const Bytes question =
      Bytes(texts::kDeleteQuestionLine1) + '\r' + Bytes(texts::kDeleteQuestionLine2);
  if (!application.dialogs().confirmYesNo(question)) return;

  // The same listing as the tally: plain files only, so a folder, a hidden file or a symbolic link
  // is never touched. Listing makes the data folder the working directory and leaves it there.
  const std::size_t n = ListAnswerFiles(*FileListBox1, state.StartDir);
  for (std::size_t i = 0; i < n; ++i) {
    // A file that cannot be deleted stays where it is, without a word; the others still go.
    platform::RemoveFile(platform::JoinPath(folder, FileListBox1->item(i)));
  }
  FileListBox1->update();
}

}  // namespace app
