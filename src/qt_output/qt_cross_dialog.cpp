#include "qt_output/qt_cross_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/display.h"
#include "window/app/window_texts.h"

namespace qt_output {

namespace {

using qt::DisplayText;

// A list of the questions, with its label as the name a screen reader gives it.
QListWidget* QuestionList(const window::CrossTableDialog& model, std::string_view label, std::size_t picked,
                          QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setAccessibleName(DisplayText(label));
  for (const base::Bytes& question : model.questions()) list->addItem(DisplayText(question));
  if (picked < model.questions().size()) list->setCurrentRow(static_cast<int>(picked));
  return list;
}

// The table filled from the model: the column heads, each row's text down the side, its figures right-aligned.
void Fill(QTableWidget& table, const window::CrossTableDialog& model) {
  const std::vector<base::Bytes> heads = model.heads();
  const std::vector<std::vector<base::Bytes>> rows = model.rows();
  table.clear();
  table.setColumnCount(static_cast<int>(heads.size()) - 1);
  table.setRowCount(static_cast<int>(rows.size()));
  QStringList columnHeads;
  for (std::size_t c = 1; c < heads.size(); ++c) columnHeads << DisplayText(heads[c]);
  table.setHorizontalHeaderLabels(columnHeads);
  QStringList rowHeads;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rowHeads << DisplayText(rows[r].front());
    for (std::size_t c = 1; c < rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(DisplayText(rows[r][c]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table.setItem(static_cast<int>(r), static_cast<int>(c - 1), item);
    }
  }
  table.setVerticalHeaderLabels(rowHeads);
  table.resizeColumnsToContents();
}

}  // namespace

void ShowCrossTableDialog(window::CrossTableDialog& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(DisplayText(window::texts::kCrossDialogTitle));
  dialog.setAccessibleName(DisplayText(window::texts::kCrossDialogTitle));

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(DisplayText(window::texts::kCrossRowsList), &dialog), 0, 0);
  lists->addWidget(new QLabel(DisplayText(window::texts::kCrossColumnsList), &dialog), 0, 1);
  QListWidget* rowsList = QuestionList(model, window::texts::kCrossRowsList, model.rowsPick(), &dialog);
  QListWidget* columnsList = QuestionList(model, window::texts::kCrossColumnsList, model.columnsPick(), &dialog);
  lists->addWidget(rowsList, 1, 0);
  lists->addWidget(columnsList, 1, 1);

  auto* table = new QTableWidget(&dialog);
  table->setAccessibleName(DisplayText(window::texts::kCrossDialogTitle));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Fill(*table, model);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* print = buttons->addButton(DisplayText(window::texts::kCrossPrintButton), QDialogButtonBox::ActionRole);
  QPushButton* save = buttons->addButton(DisplayText(window::texts::kCrossSavePdfButton), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(DisplayText(window::texts::kCrossCloseButton), QDialogButtonBox::RejectRole);
  close->setDefault(true);

  QObject::connect(rowsList, &QListWidget::currentRowChanged, &dialog, [&model, table](int row) {
    if (row < 0) return;
    model.pickRows(static_cast<std::size_t>(row));
    Fill(*table, model);
  });
  QObject::connect(columnsList, &QListWidget::currentRowChanged, &dialog, [&model, table](int row) {
    if (row < 0) return;
    model.pickColumns(static_cast<std::size_t>(row));
    Fill(*table, model);
  });
  QObject::connect(print, &QPushButton::clicked, &dialog, [&model] { model.print(); });
  QObject::connect(save, &QPushButton::clicked, &dialog, [&model] { model.savePdf(); });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  const bool any = !model.questions().empty();
  print->setEnabled(any);
  save->setEnabled(any);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(lists, 1);
  layout->addWidget(table, 2);
  layout->addWidget(buttons);
  dialog.resize(720, 560);
  dialog.exec();
}

}  // namespace qt_output
