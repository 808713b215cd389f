// In-place editor of the table grid: a plain line edit over the current cell. The delegate
// remembers the open editor so the window can store its text whenever it commits the cell,
// and it reports Enter instead of closing the editor, because Enter moves to the next cell.
#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

namespace kavno::ui {

class TCellEditorDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TCellEditorDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  // The open editor, or null.
  QLineEdit* Editor() const { return editor_; }
  // The cell the open editor edits.
  QModelIndex EditedIndex() const { return index_; }

  std::function<void()> OnEnter;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  mutable QPointer<QLineEdit> editor_;
  mutable QPersistentModelIndex index_;
};

}  // namespace kavno::ui
