/*
 * Keeps the form's fields and the session's draft in step, in both directions. A keystroke goes
 * through typed(), which hands the text to the draft by way of apply(), marks or clears a refusal
 * and lays out the preview again. Choosing, adding, removing or moving a question ends in
 * showQuestion(), which refills the question's fields from the draft. Questions count from 1 in
 * the draft and from 0 in the list; current() converts. Typing, showing and saving share the map
 * of refused fields, and save() stops while it holds an entry.
 */
#include "editor_window/editor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

#include "base/cp932.h"
#include "editor/editor_texts.h"
#include "editor_window/editor_window_texts.h"
#include "qt/display.h"
#include "qt/qt_dialogs.h"
#include "qt/window_icon.h"
#include "qt_text/cp932_text.h"
#include "qt_text/gothic_faces.h"
#include "qt_text/sentence_text.h"

namespace editor_window {

namespace {

using survey::QuestionKind;

// In the order in which build() fills the kind box, because the box's index is used directly to
// look up the kind here.
constexpr QuestionKind kKinds[] = {QuestionKind::OneChoice, QuestionKind::SeveralChoices, QuestionKind::FreeText};

// What a screen reader says of a control: its visible label, the mnemonic's "&" left out.
QString Visible(QString label) {
  // A mnemonic in brackets, such as "(&T)", goes whole. This has to come first: with the "&"
  // already gone, "(T)" would stay and be read aloud.
  label.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  return label.remove(QLatin1Char('&'));
}

QString Text(std::string_view cp932) { return qt::DisplayText(cp932); }

std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

void Fill(QLineEdit* edit, const base::Bytes& cp932) {
  // setText() moves the cursor to the end and drops the undo history, so a field that already
  // shows this text is left alone.
  const QString text = qt_text::FromCp932(cp932);
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

// The session is held by reference and must outlive the window.
EditorWindow::EditorWindow(editor::EditingSession& session) : session_(session) {
  setWindowTitle(Text(texts::kEditorCaption));
  setWindowIcon(qt::WindowIcon());
  setFont(qt_text::GothicFont(14));
  // The fields must exist before load() fills them, and sizeHint() is asked for the height only
  // when the layout is complete.
  build();
  load();
  resize(760, sizeHint().height());
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::build() {
  auto* outer = new QVBoxLayout(this);
  auto* head = new QFormLayout;
  const auto labelled = [&](QFormLayout* form, std::string_view label, QWidget* field) {
    auto* shown = new QLabel(Text(label), this);
    shown->setBuddy(field);
    field->setAccessibleName(Visible(Text(label)));
    form->addRow(shown, field);
  };
  title_ = new QLineEdit(this);
  description_ = new QLineEdit(this);
  labelled(head, texts::kTitleLabel, title_);
  labelled(head, texts::kDescriptionLabel, description_);
  outer->addLayout(head);

  auto* middle = new QHBoxLayout;
  auto* listSide = new QVBoxLayout;
  auto* listLabel = new QLabel(Text(texts::kQuestionsLabel), this);
  questions_ = new QListWidget(this);
  questions_->setAccessibleName(Visible(listLabel->text()));
  listLabel->setBuddy(questions_);
  listSide->addWidget(listLabel);
  listSide->addWidget(questions_);
  auto* listButtons = new QHBoxLayout;
  const auto button = [&](std::string_view label) {
    auto* b = new QPushButton(Text(label), this);
    b->setAccessibleName(Visible(b->text()));
    listButtons->addWidget(b);
    return b;
  };
  add_ = button(texts::kAddQuestion);
  remove_ = button(texts::kRemoveQuestion);
  up_ = button(texts::kMoveUp);
  down_ = button(texts::kMoveDown);
  listSide->addLayout(listButtons);
  middle->addLayout(listSide, 1);

  auto* questionForm = new QFormLayout;
  kind_ = new QComboBox(this);
  kind_->addItem(Text(texts::kOneChoiceKind));
  kind_->addItem(Text(texts::kSeveralChoicesKind));
  kind_->addItem(Text(texts::kFreeTextKind));
  labelled(questionForm, texts::kKindLabel, kind_);
  wording_ = new QLineEdit(this);
  labelled(questionForm, texts::kWordingLabel, wording_);
  for (int c = 1; c <= survey::kChoices; ++c) {
    QLineEdit* edit = new QLineEdit(this);
    choices_[c - 1] = edit;
    // The labels differ only in the number filled in, from 1, while the array counts from 0:
    // choice 1 is choices_[0].
    const QString label = qt_text::FromCp932Filled(texts::kChoiceLabel, {QString::number(c)});
    auto* shown = new QLabel(label, this);
    shown->setBuddy(edit);
    edit->setAccessibleName(label);
    questionForm->addRow(shown, edit);
  }
  middle->addLayout(questionForm, 2);
  outer->addLayout(middle);

  notice_ = new QLabel(this);
  notice_->setWordWrap(true);
  // Left to itself the label guesses the format, and a message with something like a tag in it
  // could be shown as rich text.
  notice_->setTextFormat(Qt::PlainText);
  notice_->setStyleSheet(QStringLiteral("color: #b00000"));
  outer->addWidget(notice_);

  auto* foot = new QHBoxLayout;
  foot->addStretch();
  const auto footButton = [&](std::string_view label) {
    auto* b = new QPushButton(Text(label), this);
    b->setAccessibleName(Visible(b->text()));
    foot->addWidget(b);
    return b;
  };
  save_ = footButton(texts::kSaveButton);
  showPreview_ = footButton(texts::kPreviewButton);
  close_ = footButton(texts::kCloseButton);
  outer->addLayout(foot);

  // Tab goes down the window as it reads.
  QWidget* order[] = {title_, description_, questions_, add_, remove_, up_, down_, kind_, wording_};
  // Each setTabOrder() call places one widget after the one before it, so `last` is carried on
  // through the choices and the foot buttons to make a single chain.
  QWidget* last = nullptr;
  for (QWidget* w : order) {
    if (last != nullptr) setTabOrder(last, w);
    last = w;
  }
  for (QLineEdit* edit : choices_) {
    setTabOrder(last, edit);
    last = edit;
  }
  for (QWidget* w :
       {static_cast<QWidget*>(save_), static_cast<QWidget*>(showPreview_), static_cast<QWidget*>(close_)}) {
    setTabOrder(last, w);
    last = w;
  }

  // textEdited is sent for the user's edits and not for setText(), so filling a field from the
  // draft does not come back as typing.
  for (QLineEdit* edit : {title_, description_, wording_}) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { typed(edit); });
  }
  for (QLineEdit* edit : choices_) connect(edit, &QLineEdit::textEdited, this, [this, edit] { typed(edit); });
  connect(questions_, &QListWidget::currentRowChanged, this, [this] { showQuestion(); });
  // activated is sent for the user's choice only, so setCurrentIndex() in showQuestion() does not
  // write the kind back. The question is shown again because its kind decides whether the choices
  // can be edited.
  connect(kind_, &QComboBox::activated, this, [this](int index) {
    if (current() == 0) return;
    session_.draft().setKind(current(), kKinds[index]);
    showQuestion();
    changed();
  });
  connect(add_, &QPushButton::clicked, this, [this] { addQuestion(); });
  connect(remove_, &QPushButton::clicked, this, [this] { removeQuestion(); });
  connect(up_, &QPushButton::clicked, this, [this] { move(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { move(1); });
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  connect(showPreview_, &QPushButton::clicked, this, [this] {
    preview_.show(session_.draft().survey());
    preview_.open();
  });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  auto* saveKey = new QShortcut(QKeySequence::Save, this);
  connect(saveKey, &QShortcut::activated, this, [this] { save(); });
}

void EditorWindow::load() {
  filling_ = true;
  const survey::Survey survey = session_.draft().survey();
  Fill(title_, survey.title);
  Fill(description_, survey.description);
  filling_ = false;
  // The rows must exist before the first can be chosen. With no questions no row changes and no
  // signal comes, so showQuestion() is called directly to empty and disable the question's fields.
  refreshList();
  if (session_.draft().questionCount() > 0) questions_->setCurrentRow(0);
  showQuestion();
  preview_.show(survey);
}

int EditorWindow::current() const {
  const int row = questions_->currentRow();
  // Row 2 gives question 3. Row -1 gives 0, and so does a row past the draft's end, which can
  // occur while the list has not yet caught up with the draft.
  return row >= 0 && row < session_.draft().questionCount() ? row + 1 : 0;
}

// Makes the number of rows equal the draft's and rewrites each row's text in place, so the chosen
// row stays chosen while its wording is typed. Rows come and go at the end, whichever question
// changed, since all the texts are set again.
void EditorWindow::refreshList() {
  const int row = questions_->currentRow();
  const editor::SurveyDraft& draft = session_.draft();
  while (questions_->count() > draft.questionCount()) delete questions_->takeItem(questions_->count() - 1);
  while (questions_->count() < draft.questionCount()) questions_->addItem(QString());
  for (int q = 1; q <= draft.questionCount(); ++q) {
    questions_->item(q - 1)->setText(qt_text::FromCp932Filled(
        texts::kQuestionItem, {QString::number(q), qt_text::FromCp932(draft.question(q).text)}));
  }
  if (row >= draft.questionCount()) questions_->setCurrentRow(draft.questionCount() - 1);
  const bool full = draft.questionCount() >= survey::kQuestions;
  add_->setEnabled(!full);
  remove_->setEnabled(current() != 0);
  // Of three questions, the first can only go down, the last only up and the second both ways.
  up_->setEnabled(current() > 1);
  down_->setEnabled(current() != 0 && current() < draft.questionCount());
}

void EditorWindow::showQuestion() {
  const int q = current();
  filling_ = true;
  // A refusal belongs to the text in the field, which the draft's text is about to replace.
  // Refusals of the title and description stay, as those fields are not refilled here.
  for (QLineEdit* edit : choices_) refused_.erase(edit);
  refused_.erase(wording_);
  kind_->setEnabled(q != 0);
  wording_->setEnabled(q != 0);
  if (q == 0) {
    wording_->clear();
    for (QLineEdit* edit : choices_) {
      edit->clear();
      edit->setEnabled(false);
    }
  } else {
    const survey::Question& question = session_.draft().question(q);
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      if (kKinds[k] == question.kind) kind_->setCurrentIndex(static_cast<int>(k));
    }
    Fill(wording_, question.text);
    for (int c = 1; c <= survey::kChoices; ++c) {
      Fill(choiceEdit(c), question.choice(c));
      // A free-text question still shows its choices' texts, but they cannot be edited.
      choiceEdit(c)->setEnabled(!question.isFreeText());
    }
  }
  // The entries are already gone; this takes off the coloured background and leaves the notice
  // with a refusal of the title or description, if there is one.
  for (QLineEdit* edit : choices_) mark(edit, std::nullopt);
  mark(wording_, std::nullopt);
  filling_ = false;
  refreshList();
}

// Finds the part of the draft a field stands for by comparing pointers. The title and description
// come first because they need no chosen question; for the other fields, no chosen question means
// nothing is changed or refused.
std::optional<editor::FieldRefusal> EditorWindow::apply(QLineEdit* edit) {
  editor::SurveyDraft& draft = session_.draft();
  if (edit == title_) return draft.setTitle(Typed(edit));
  if (edit == description_) return draft.setDescription(Typed(edit));
  const int q = current();
  if (q == 0) return std::nullopt;
  if (edit == wording_) return draft.setWording(q, Typed(edit));
  for (int c = 1; c <= survey::kChoices; ++c) {
    if (edit == choiceEdit(c)) return draft.setChoice(q, c, Typed(edit));
  }
  return std::nullopt;
}

// The notice shows this field's own message, or else the first in the map. The map is ordered by
// pointer, so that first entry need not be the topmost field on screen.
void EditorWindow::mark(QLineEdit* edit, const std::optional<editor::FieldRefusal>& refusal) {
  if (refusal) {
    refused_[edit] = editor::RefusalMessage(*refusal);
    edit->setStyleSheet(QStringLiteral("background: #ffe0e0"));
  } else {
    refused_.erase(edit);
    edit->setStyleSheet(QString());
  }
  notice_->setText(refused_.empty()
                       ? QString()
                       : QString::fromStdString(refused_.count(edit) != 0 ? refused_[edit] : refused_.begin()->second));
}

void EditorWindow::typed(QLineEdit* edit) {
  if (filling_) return;
  mark(edit, apply(edit));
  // A choice refused for a gap may be whole again now that another one changed.
  for (QLineEdit* other : choices_) {
    // apply() reads the text still standing in the other field, so that text can enter the draft
    // without being typed again.
    if (other != edit && refused_.count(other) != 0) mark(other, apply(other));
  }
  if (refused_.count(edit) == 0 && !refused_.empty())
    notice_->setText(QString::fromStdString(refused_.begin()->second));
  // The list shows the wording beside the number, so it follows the typing.
  if (edit == wording_) refreshList();
  changed();
}

// Lays out the whole survey again at each change, whether or not the preview is on screen.
void EditorWindow::changed() { preview_.show(session_.draft().survey()); }

void EditorWindow::addQuestion() {
  if (!session_.draft().addQuestion()) return;
  refreshList();
  // The row had to be made by refreshList() before it could be chosen. Going from 2 questions to 3
  // chooses row 2.
  questions_->setCurrentRow(session_.draft().questionCount() - 1);
  showQuestion();
  changed();
  wording_->setFocus(Qt::TabFocusReason);
}

void EditorWindow::removeQuestion() {
  const int q = current();
  if (q == 0) return;
  session_.draft().removeQuestion(q);
  refreshList();
  // When question 2 of 4 goes, row 1 stays chosen and no signal comes, so without this call the
  // fields would keep the removed question's texts.
  showQuestion();
  changed();
}

void EditorWindow::move(int by) {
  const int q = current();
  if (q == 0) return;
  const bool moved = by < 0 ? session_.draft().moveQuestionUp(q) : session_.draft().moveQuestionDown(q);
  if (!moved) return;
  // Keeps the moved question chosen: question 3 moved up sits in row 2, and 2 - 1 gives row 1.
  questions_->setCurrentRow(q - 1 + by);
  showQuestion();
  changed();
}

bool EditorWindow::save() {
  if (!refused_.empty()) {
    // One refusal is enough to stop the save. The user is taken to that field, and another refused
    // field comes up at the next attempt.
    const auto& [edit, message] = *refused_.begin();
    qt::ShowErrorBox(this, Text(editor::texts::kEditorBoxCaption), QString::fromStdString(message));
    edit->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (!session_.save()) return false;
  // Reached only after the session reports success. Calling an empty std::function would throw,
  // hence the test.
  if (onSaved_) onSaved_();
  return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (!session_.mayClose()) {
    event->ignore();
    return;
  }
  // The preview is a window of its own and would stay on screen after the editor. It is hidden
  // only once the session has agreed to the closing.
  preview_.close();
  event->accept();
  if (onClosed_) onClosed_();
}

}  // namespace editor_window
