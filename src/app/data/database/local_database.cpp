#include "local_database.h"

#include <QDir>

namespace velto {

LocalDatabase::LocalDatabase(std::function<QString()> folder)
    : Database(DatabaseSetup{
          .path =
              [folder = std::move(folder)] {
                  const QString resolved = folder();
                  return resolved.isEmpty() ? QString() : QDir(resolved).filePath(fileName);
              },
          .migrate = &LocalSchema::migrate,
      })
{
}

} // namespace velto
