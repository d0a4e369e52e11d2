#pragma once
// The survey editor's window: the title and description, the list of questions with add, remove, up and
// down, the chosen question's kind, wording and five choices, 保存 (Ctrl+S) and a preview in the tally
// window's own layout. What the form holds, refuses and writes is the editing session's (editor/); the
// window shows it, marks a refused field and tells why beneath.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "editor/editing_session.h"
#include "editor_window/survey_preview.h"
#include "survey/survey.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace editor_window {

class EditorWindow : public QWidget {
 public:
  explicit EditorWindow(editor::EditingSession& session);
  ~EditorWindow() override;

  // Runs after each save, once the window is up to date (the tally window offers to open anew).
  void setOnSaved(std::function<void()> onSaved) { onSaved_ = std::move(onSaved); }
  // Runs when the window has closed (unsaved changes asked about first).
  void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
  // Saves unless a field holds a refused text (then says which); true when saved.
  bool save();

  // The controls, for the tests.
  QLineEdit* titleEdit() const { return title_; }
  QLineEdit* descriptionEdit() const { return description_; }
  QListWidget* questionList() const { return questions_; }
  QPushButton* addButton() const { return add_; }
  QComboBox* kindBox() const { return kind_; }
  QLineEdit* wordingEdit() const { return wording_; }
  QLineEdit* choiceEdit(int choice) const { return choices_.at(choice - 1); }
  QPushButton* saveButton() const { return save_; }
  QLabel* notice() const { return notice_; }
  SurveyPreview& preview() { return preview_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int current() const;  // the question chosen, from 1; 0 for none
  void build();
  void load();
  void showQuestion();
  void refreshList();
  void changed();
  // Takes a field's text through the draft; a refusal marks the field and is told beneath.
  void typed(QLineEdit* edit);
  std::optional<editor::FieldRefusal> apply(QLineEdit* edit);
  void mark(QLineEdit* edit, const std::optional<editor::FieldRefusal>& refusal);
  void addQuestion();
  void removeQuestion();
  void move(int by);

  editor::EditingSession& session_;
  SurveyPreview preview_;
  std::function<void()> onSaved_;
  std::function<void()> onClosed_;
  QLineEdit* title_ = nullptr;
  QLineEdit* description_ = nullptr;
  QListWidget* questions_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QComboBox* kind_ = nullptr;
  QLineEdit* wording_ = nullptr;
  std::array<QLineEdit*, survey::kChoices> choices_{};
  QPushButton* save_ = nullptr;
  QPushButton* showPreview_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* notice_ = nullptr;
  // The fields whose text the draft refused, with why: a refused text stays in its field to be mended.
  std::map<QLineEdit*, std::string> refused_;
  bool filling_ = false;  // the fields are being filled from the draft, not typed
};

}  // namespace editor_window
