// The interactive program: application object, main window, message loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kavno 2012");
  QMainWindow window;
  window.setWindowTitle("Kavno 2012");
  window.show();
  return QApplication::exec();
}
