// The window in which the user edits one grid table: the layer table or the layer data table
// of one layer. The table's header lines are the grid's fixed rows, the row numbers its fixed
// column; typed values are validated by the columns, enumeration values are chosen in combo
// boxes and nested tables are opened with buttons placed over their cells. The window sizes
// itself to whole rows and columns and snaps to them while the user drags its border.
//
// Windows are created only through the table registry's OpenWindow hook, which
// InstallTableWindows fills: TGridTable::ShowTable() then opens a modeless window inside the
// main window's multiple-document area, TGridTable::ShowTableModal() a modal one.
#pragma once

#include <QWidget>
#include <functional>

#include "table/Table.h"
#include "table/TableRegistry.h"

class QMdiArea;

namespace kavno::ui {

// Shows a rejected entry (or a failed row command) to the user: an information box with an
// OK button in the program, a recorder in the tests.
using TTableMessageBox = std::function<void(QWidget* parent, const QString& message)>;

// The program's information box with an OK button.
void ShowTableInformation(QWidget* parent, const QString& message);

class TTableForm : public QWidget {
  Q_OBJECT

 public:
  TTableForm(core::TGridTable& table, bool modal, TTableMessageBox messageBox, QWidget* parent = nullptr);
  ~TTableForm() override;

  core::TGridTable* Table() const;
};

// Fills the registry's OpenWindow hook: non-modal windows become sub-windows of `area` (top-level
// windows when `area` is null), modal ones run their own event loop until closed.
void InstallTableWindows(kavno::core::TTableRegistry& registry, QMdiArea* area);
// The same with another way of showing messages (the tests record them instead of blocking).
void InstallTableWindows(kavno::core::TTableRegistry& registry, QMdiArea* area, TTableMessageBox messageBox);

// Stores the entry being typed in every open table window of the registry, as leaving the
// cell would. False when an entry is invalid: its window has shown the message and keeps the
// cell. The main window calls this before it saves or runs the project.
bool CommitTableWindows(kavno::core::TTableRegistry& registry);

}  // namespace kavno::ui
