/*
 * Rewrites the display text of two columns of a file system model in the default QLocale and
 * passes everything else through, including all data of any other kind of source model.
 */
#include "localised_file_list.h"

#include <QFileSystemModel>
#include <QLocale>

namespace velto::engine {

namespace {

// The columns of Qt's file system model.
constexpr int kSizeColumn = 1;
constexpr int kTimeColumn = 3;

} // namespace

QVariant LocalisedFileList::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        if (files->isDir(file))
            break;
        // Units step by 1024 in this format: 1572864 bytes are shown as 1.5 MB in an English
        // locale.
        return QLocale().formattedDataSize(files->size(file), 1, QLocale::DataSizeTraditionalFormat);
    case kTimeColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace velto::engine
