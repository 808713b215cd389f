// What the main window asks of the user and of the desktop: the save-changes question, the
// information box, the two file dialogs, starting the text editor and opening documents and
// web pages. The program uses the Qt dialogs and the desktop; tests put in their own answers.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QWidget;

namespace kavno::ui {

enum class SaveChangesAnswer { Yes, No, Cancel };

// File types of the Open dialog, in the order of its filter.
enum class OpenFileType { Current = 0, Version60 = 1, AllFiles = 2 };

struct TOpenChoice {
  QString Path;
  OpenFileType Type = OpenFileType::Current;
};

class IMainFormServices {
 public:
  virtual ~IMainFormServices() = default;
  // "Do you want to save any changes?" with Yes, No and Cancel.
  virtual SaveChangesAnswer AskSaveChanges(QWidget* parent) = 0;
  // An information box with an OK button.
  virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
  // The Open dialog, starting with the file type last chosen; nothing on Cancel.
  virtual std::optional<TOpenChoice> AskOpenFile(QWidget* parent, OpenFileType type) = 0;
  // The Save dialog with this title, starting at `fileName`; nothing on Cancel.
  virtual std::optional<QString> AskSaveFile(QWidget* parent, const QString& title, const QString& fileName) = 0;
  // Starts `program` with `arguments` without waiting; false when it cannot be started.
  virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
  // Opens a document or web page with the desktop's program for it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The Qt dialogs, message boxes and desktop services.
class TQtMainFormServices : public IMainFormServices {
 public:
  SaveChangesAnswer AskSaveChanges(QWidget* parent) override;
  void ShowInformation(QWidget* parent, const QString& text) override;
  std::optional<TOpenChoice> AskOpenFile(QWidget* parent, OpenFileType type) override;
  std::optional<QString> AskSaveFile(QWidget* parent, const QString& title, const QString& fileName) override;
  bool StartProgram(const QString& program, const QStringList& arguments) override;
  bool OpenUrl(const QUrl& url) override;
};

inline constexpr const char* kSaveChangesQuestion = "Do you want to save any changes?";
// Filters of the two file dialogs.
QStringList OpenDialogFilters();
QStringList SaveDialogFilters();

}  // namespace kavno::ui
