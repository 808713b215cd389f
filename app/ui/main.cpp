// The interactive program: application object, main window, message loop. The one optional
// argument names a project data file to open. `--render-graphs` writes the graphs of an
// analysed project to files without opening a window; `--help` shows the usage.
#include <QApplication>
#include <QIcon>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "ui/Main.h"
#include "ui/RenderProjectGraphs.h"
#include "ui/ToolbarIcons.h"

namespace {

constexpr int kUsageError = 2;

int UsageError(const char* what) {
  std::fprintf(stderr, "kavno: %s\n\n%s", what, kavno::ui::kCommandLineUsage);
  return kUsageError;
}

int RenderGraphsMode(int argc, char** argv) {
  if (argc != 4) return UsageError("--render-graphs needs an output folder and a project file");
  // No display is needed nor wanted: the drawing uses the toolkit's fonts only.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto path = [](const char* arg) { return std::filesystem::path(QString::fromLocal8Bit(arg).toStdString()); };
  return kavno::ui::RenderProjectGraphs(path(argv[2]), path(argv[3]), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kavno::ui::kCommandLineUsage, stdout);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--render-graphs") == 0) return RenderGraphsMode(argc, argv);

  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();  // the toolkit's own options removed
  if (arguments.size() > 1 && arguments.at(1).startsWith(QStringLiteral("--")))
    return UsageError(qPrintable(QStringLiteral("unknown option %1").arg(arguments.at(1))));
  QApplication::setApplicationName(QStringLiteral("Kavno 2012"));
  // The desktop entry kavno.desktop names the program to the desktop; its installed icon is
  // used when the theme has it.
  QGuiApplication::setDesktopFileName(QStringLiteral("kavno"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kavno"),
                                               kavno::ui::DrawnToolbarIcon(kavno::ui::ToolbarButton::SoilProfile)));
  kavno::ui::TMainForm form;
  form.Start(arguments.size() > 1 ? arguments.at(1) : QString());
  form.show();
  return QApplication::exec();
}
