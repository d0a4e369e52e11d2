#include "answer_window/answer_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "answer_window/answer_window_texts.h"
#include "qt/display.h"
#include "qt/qt_dialogs.h"
#include "qt/window_icon.h"
#include "qt_text/gothic_faces.h"
#include "qt_text/sentence_text.h"

namespace answer_window {

namespace {

// A text of the survey as the tally window draws it: no more than the screen can ever show of a huge line.
QString Text(std::string_view cp932) { return qt::DisplayText(cp932); }

// A label that wraps its text and shows it as plain text, never as markup.
QLabel* Wrapped(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// The platform's style with check boxes and radio buttons as large as the text beside them, so that a pupil
// sees them and hits them as easily as the text. A style, not a style sheet: a sheet would set the buttons'
// fonts anew.
class LargeIndicators final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return kTextPixels;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

// One for the process, never deleted: a widget's style must outlive it, and the choices of a window may go
// as late as the application's end.
QStyle* ChoiceStyle() {
  static QStyle* const style = new LargeIndicators;
  return style;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(parent);
  box.setIcon(icon);
  qt::PrepareBox(box, Text(texts::kAnswerWindowTitle), text);
  box.setFont(qt_text::GothicFont(kTextPixels));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace

AnswerWindow::AnswerWindow(answer_form::AnswerForm& form) : form_(form) {
  setWindowTitle(Text(texts::kAnswerWindowTitle));
  setWindowIcon(qt::WindowIcon());
  setFont(qt_text::GothicFont(kTextPixels));

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setSpacing(14);
  const survey::Survey& survey = form_.survey();
  if (!survey.title.empty()) {
    QLabel* title = Wrapped(Text(survey.title), content);
    title->setFont(qt_text::GothicFont(kTitlePixels, true));
    column->addWidget(title);
  }
  if (!survey.description.empty()) column->addWidget(Wrapped(Text(survey.description), content));

  questions_.reserve(form_.questions().size());
  for (const answer_form::FormQuestion& question : form_.questions()) column->addWidget(makeQuestion(question));

  auto* nameLabel = new QLabel(Text(texts::kNameLabel), content);
  name_ = new QLineEdit(content);
  name_->setAccessibleName(nameLabel->text());
  nameLabel->setBuddy(name_);
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.setName(text.toStdString());
    changed();
  });
  column->addWidget(nameLabel);
  column->addWidget(name_);

  auto* computerRow = new QHBoxLayout;
  computerRow->addWidget(new QLabel(Text(texts::kComputerLabel), content));
  auto* computer = new QLabel(QString::fromStdString(form_.computer()), content);
  computer->setTextFormat(Qt::PlainText);
  computerRow->addWidget(computer, 1);
  column->addLayout(computerRow);

  sendButton_ = new QPushButton(Text(texts::kSendButton), content);
  // Enter presses the button where it has the focus, and nowhere else: Enter in a field never sends.
  sendButton_->setAutoDefault(true);
  sendButton_->setMinimumWidth(160);
  connect(sendButton_, &QPushButton::clicked, this, &AnswerWindow::send);
  column->addWidget(sendButton_, 0, Qt::AlignLeft);
  column->addStretch(1);

  // Above the column, where the next pupil looks first once the form has gone back to its top.
  sentLine_ = new QLabel(this);
  sentLine_->setTextFormat(Qt::PlainText);
  sentLine_->setFont(qt_text::GothicFont(kTextPixels, true));
  sentLine_->setContentsMargins(10, 6, 10, 6);
  sentLine_->hide();

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // the wheel and the focus scroll it; Tab goes to the controls
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(sentLine_);
  outer->addWidget(scroll);
  // As large as a pupil reads it comfortably, never beyond the screen: the column scrolls instead.
  QSize size(760, 680);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
  resize(size);
  if (QWidget* first = firstControl()) first->setFocus();
}

QWidget* AnswerWindow::makeQuestion(const answer_form::FormQuestion& question) {
  auto* box = new QGroupBox;
  const QString wording = Text(question.wording);
  box->setAccessibleName(wording);
  auto* rows = new QVBoxLayout(box);
  QLabel* heading = Wrapped(wording, box);
  heading->setFont(qt_text::GothicFont(kTextPixels, true));
  rows->addWidget(heading);

  QuestionWidgets widgets;
  widgets.question = &question;
  const int number = question.number;
  if (question.control == answer_form::Control::OneLine) {
    widgets.line = new QLineEdit(box);
    widgets.line->setAccessibleName(wording);
    connect(widgets.line, &QLineEdit::textEdited, this, [this, number](const QString& text) {
      form_.setText(number, text.toStdString());
      changed();
    });
    rows->addWidget(widgets.line);
  } else {
    const bool one = question.control == answer_form::Control::OneChoice;
    if (one) widgets.group = new QButtonGroup(box);
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
      const QString text = Text(question.choices[i]);
      // A button takes "&" for the mark of its shortcut key: the choice's own "&" is doubled to show.
      QString shown = text;
      shown.replace(QLatin1Char('&'), QLatin1String("&&"));
      QAbstractButton* button = one ? static_cast<QAbstractButton*>(new QRadioButton(shown, box))
                                    : static_cast<QAbstractButton*>(new QCheckBox(shown, box));
      button->setAccessibleName(text);
      button->setStyle(ChoiceStyle());
      if (widgets.group != nullptr) widgets.group->addButton(button);
      const int choice = static_cast<int>(i) + 1;
      connect(button, &QAbstractButton::toggled, this, [this, number, choice, one](bool on) {
        if (one && !on) return;  // the pick of another choice drops it
        form_.pick(number, choice, on);
        changed();
      });
      widgets.choices.push_back(button);
      rows->addWidget(button);
    }
  }
  questions_.push_back(std::move(widgets));
  return box;
}

QWidget* AnswerWindow::firstControl() const {
  for (const QuestionWidgets& widgets : questions_) {
    if (widgets.line != nullptr) return widgets.line;
    if (!widgets.choices.empty()) return widgets.choices.front();
  }
  return name_;
}

QWidget* AnswerWindow::fieldOf(const answering::AnswerRefusal& refusal) const {
  if (refusal.field == answering::AnswerField::kName) return name_;
  for (const QuestionWidgets& widgets : questions_) {
    if (refusal.field != answering::AnswerField::kQuestion || widgets.question->number != refusal.question) continue;
    if (widgets.line != nullptr) return widgets.line;
    if (!widgets.choices.empty()) return widgets.choices.front();
  }
  return nullptr;
}

void AnswerWindow::changed() {
  sentLine_->clear();
  sentLine_->hide();
}

void AnswerWindow::showForm() {
  const answering::Answers& answers = form_.answers();
  for (QuestionWidgets& widgets : questions_) {
    const answering::QuestionAnswer& answer = answers.question(widgets.question->number);
    if (widgets.line != nullptr) {
      widgets.line->setText(QString::fromStdString(answer.text));
      continue;
    }
    // An exclusive group keeps one of its buttons checked: it lets go while the picks are set.
    if (widgets.group != nullptr) widgets.group->setExclusive(false);
    for (std::size_t i = 0; i < widgets.choices.size(); ++i) {
      const QSignalBlocker quiet(widgets.choices[i]);
      widgets.choices[i]->setChecked(answer.pick(static_cast<int>(i) + 1));
    }
    if (widgets.group != nullptr) widgets.group->setExclusive(true);
  }
  name_->setText(QString::fromStdString(answers.name));
}

void AnswerWindow::send() {
  const answer_form::SendOutcome outcome = form_.send();
  switch (outcome.kind) {
    case answer_form::SendOutcome::Kind::Sent:
      showForm();
      sentLine_->setText(Text(texts::kSentLine));
      sentLine_->show();
      if (auto* scroll = findChild<QScrollArea*>()) scroll->verticalScrollBar()->setValue(0);
      if (QWidget* first = firstControl()) first->setFocus(Qt::OtherFocusReason);
      break;
    case answer_form::SendOutcome::Kind::NothingGiven:
      ShowBox(this, QMessageBox::Information, Text(texts::kNothingGiven));
      break;
    case answer_form::SendOutcome::Kind::Refused:
      ShowBox(this, QMessageBox::Warning,
              qt_text::FromCp932Filled(texts::kNotSent, {QString::fromStdString(outcome.message)}));
      if (outcome.refusal) {
        if (QWidget* field = fieldOf(*outcome.refusal)) field->setFocus(Qt::OtherFocusReason);
      }
      break;
  }
}

}  // namespace answer_window
