// Stand-in data-entry windows until the real ones are merged: an empty window per topic.
#include <QLabel>
#include <QVBoxLayout>

#include "ui/DataForms.h"

namespace kavno::ui {

QWidget* CreateDataForm(DataFormKind kind, kavno::core::TProgramData& project, QWidget* parent) {
  (void)project;
  static const char* const kCaptions[] = {"Drilled-Shaft Properties", "Water Table", "Drilled Shaft Length",
                                          "Specification of Design Load", "Factor of Safety (F.S.)",
                                          "Project Title", "Control Options"};
  auto* form = new QWidget(parent);
  form->setWindowTitle(kCaptions[static_cast<int>(kind)]);
  auto* layout = new QVBoxLayout(form);
  layout->addWidget(new QLabel(form->windowTitle(), form));
  return form;
}

bool DataFormIsValid(QWidget* form) {
  (void)form;
  return true;
}

void ShowAboutBox(QWidget* parent) { (void)parent; }

}  // namespace kavno::ui
