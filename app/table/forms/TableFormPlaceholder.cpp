// Stand-in for the table windows until the real ones are merged: showing a table does nothing.
#include "table/forms/TableForm.h"

namespace kavno::ui {

void InstallTableWindows(kavno::core::TTableRegistry& registry, QMdiArea* area) {
  (void)registry;
  (void)area;
}

}  // namespace kavno::ui
