#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace velto::gateway {

// The bytes of storage objects, one file per object named by its id (never by the object's
// path, which comes from the request), in a folder that lives as long as the gateway.
// A write is staged first and published only once the object's row is committed.
class ObjectFiles
{
public:
    ObjectFiles();

    [[nodiscard]] bool isValid() const { return m_folder.isValid(); }
    [[nodiscard]] bool stage(const QString &id, const QByteArray &bytes);
    void publish(const QString &id);
    void discard(const QString &id);
    [[nodiscard]] std::optional<QByteArray> read(const QString &id) const;
    void remove(const QString &id);

private:
    [[nodiscard]] QString path(const QString &id) const;

    QTemporaryDir m_folder;
};

} // namespace velto::gateway
