// The window in which the user edits one grid table.
#pragma once

#include <QMdiArea>
#include <QWidget>

#include "table/TableRegistry.h"

namespace kavno::ui {

class TTableForm : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

// Fills the registry's OpenWindow hook so that TGridTable::ShowTable()/ShowTableModal() open
// windows (non-modal ones as sub-windows of `area`).
void InstallTableWindows(kavno::core::TTableRegistry& registry, QMdiArea* area);

}  // namespace kavno::ui
