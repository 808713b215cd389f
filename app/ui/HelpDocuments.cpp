#include "ui/HelpDocuments.h"

#include <QDir>
#include <QFileInfo>

namespace kavno::ui {

QString HelpDocumentFileName(HelpDocument document) {
  switch (document) {
    case HelpDocument::Contents:
      return QStringLiteral("Kavno_2012.chm");
    case HelpDocument::UsersManual:
      return QStringLiteral("Kavno 2012 Users Manual.pdf");
    case HelpDocument::TechnicalManual:
      // The manual itself: a batch file that opens it has no use on this desktop.
      return QStringLiteral("KavnoTechnicalManual.pdf");
  }
  return {};
}

QString DocumentationFolder(const QString& programFolder) {
  const QDir program(programFolder);
  const QString beside = program.filePath(QStringLiteral("doc"));
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return QDir::cleanPath(program.filePath(QStringLiteral("../share/doc/kavno")));
}

QString MissingDocumentMessage(const QString& path) {
  return QStringLiteral("The document \"%1\" was not found.").arg(QDir::toNativeSeparators(path));
}

QUrl UpdatePageUrl() {
  QUrl url(QString::fromLatin1(kUpdatePageAddress));
  url.setQuery(QString::fromLatin1(kUpdateQuery));
  return url;
}

}  // namespace kavno::ui
