// The interactive program: application object, main window, message loop. The one optional
// argument names a project data file to open.
#include <QApplication>
#include <QStringList>

#include "ui/Main.h"
#include "ui/ToolbarIcons.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kavno 2012"));
  QApplication::setWindowIcon(kavno::ui::DrawnToolbarIcon(kavno::ui::ToolbarButton::SoilProfile));
  kavno::ui::TMainForm form;
  const QStringList arguments = QApplication::arguments();
  form.Start(arguments.size() > 1 ? arguments.at(1) : QString());
  form.show();
  return QApplication::exec();
}
