// Picture of the main window for the documentation, drawn without a display (offscreen
// platform unless another is set), and the time from the start of main() until the window
// is shown.
//
//   kavno-snapshot OUTPUT.png [PROJECT.kvd]
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "ui/Main.h"
#include "ui/ToolbarIcons.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  if (argc < 2) {
    std::fprintf(stderr, "usage: kavno-snapshot OUTPUT.png [PROJECT.kvd]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kavno 2012"));
  QApplication::setWindowIcon(kavno::ui::DrawnToolbarIcon(kavno::ui::ToolbarButton::SoilProfile));

  // Opening the project moves into its folder: the picture's path is taken first.
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

  // The user's own settings stay untouched.
  QTemporaryDir scratch;
  kavno::ui::TMainFormSetup setup;
  setup.Settings = kavno::ui::TSettingsStore(scratch.filePath(QStringLiteral("settings.ini")));
  kavno::ui::TMainForm form(setup);
  form.Start(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
  form.resize(1120, 800);
  form.show();
  QApplication::processEvents();
  const qint64 shownMs = clock.elapsed();

  // A project window or two, as an engineer would have them open.
  form.ShowDataForm(kavno::ui::DataFormKind::ShaftProperties);
  if (QMdiSubWindow* shaft = form.DataFormWindow(kavno::ui::DataFormKind::ShaftProperties)) shaft->move(8, 8);
  QApplication::processEvents();

  // Two thirds of the size keeps the picture small and still readable.
  const QPixmap picture = form.grab().scaledToWidth(form.width() * 2 / 3, Qt::SmoothTransformation);
  if (!picture.save(output)) {
    std::fprintf(stderr, "kavno-snapshot: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("main window shown %lld ms after the start of main()\n", static_cast<long long>(shownMs));
  return 0;
}
