// The data-entry windows of the project and the About box, as the main window uses them.
#pragma once

#include <QWidget>

#include "project/DataUnit.h"

namespace kavno::ui {

enum class DataFormKind { ShaftProperties, WaterTable, ShaftLength, DesignLoad,
                          SafetyFactors, ProjectTitle, ControlOptions };

// A data-entry window for the project; it loads from the project when activated and stores
// into it when deactivated or closed. Returned widget is to be put into a QMdiSubWindow
// (or, for modal ones, exec'ed) by the main window.
QWidget* CreateDataForm(DataFormKind kind, kavno::core::TProgramData& project, QWidget* parent);
// True when the window holds no invalid entry (the main window asks before commands).
bool DataFormIsValid(QWidget* form);
void ShowAboutBox(QWidget* parent);

}  // namespace kavno::ui
