#pragma once
// The answering window at the classroom PC: the survey's title and description, each question with its
// radio buttons, check boxes or text line, the 名前 field, the computer's name and the 送信 button, in one
// column that scrolls when the survey is long. What it holds is the form's (answer_form/answer_form.h):
// the widgets pass each pick and keystroke on, and show the form again once it is sent.
#include <QWidget>
#include <vector>

#include "answer_form/answer_form.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace answer_window {

// The faces' sizes, in pixels: a pupil reads them from a little way off.
inline constexpr int kTitlePixels = 26;
inline constexpr int kTextPixels = 20;

class AnswerWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AnswerWindow(answer_form::AnswerForm& form);

  // Presses 送信: sends the form, or tells in a box why not.
  void send();

 private:
  struct QuestionWidgets {
    const answer_form::FormQuestion* question = nullptr;
    QButtonGroup* group = nullptr;          // radio buttons; null for the others
    std::vector<QAbstractButton*> choices;  // choice 1 first
    QLineEdit* line = nullptr;              // a free-text question's
  };

  QWidget* makeQuestion(const answer_form::FormQuestion& question);
  // Sets every widget to what the form holds, without passing it back.
  void showForm();
  void changed();
  QWidget* firstControl() const;
  // Where the pupil mends what the writer refused: the name or the question's field.
  QWidget* fieldOf(const answering::AnswerRefusal& refusal) const;

  answer_form::AnswerForm& form_;
  std::vector<QuestionWidgets> questions_;
  QLineEdit* name_ = nullptr;
  QPushButton* sendButton_ = nullptr;
  QLabel* sentLine_ = nullptr;
};

}  // namespace answer_window
