#include "table/forms/TableForm.h"

#include <QMdiArea>
#include <QMessageBox>

namespace kavno::ui {

void ShowTableInformation(QWidget* parent, const QString& message) {
  QMessageBox::information(parent, QStringLiteral("Information"), message, QMessageBox::Ok);
}

TTableForm::TTableForm(core::TGridTable& table, bool modal, TTableMessageBox messageBox, QWidget* parent)
    : QWidget(parent) {
  (void)table;
  (void)modal;
  (void)messageBox;
}

TTableForm::~TTableForm() = default;

core::TGridTable* TTableForm::Table() const { return nullptr; }

void InstallTableWindows(kavno::core::TTableRegistry& registry, QMdiArea* area) {
  InstallTableWindows(registry, area, ShowTableInformation);
}

void InstallTableWindows(kavno::core::TTableRegistry& registry, QMdiArea* area, TTableMessageBox messageBox) {
  (void)area;
  (void)messageBox;
  registry.OpenWindow = nullptr;
}

bool CommitTableWindows(kavno::core::TTableRegistry& registry) {
  (void)registry;
  return true;
}

}  // namespace kavno::ui
