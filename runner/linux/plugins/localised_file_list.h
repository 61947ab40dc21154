#pragma once

#include "engine_export.h"

#include <QIdentityProxyModel>

namespace velto::engine {

// The file list of Qt's file dialog with its sizes and times written the way the program's locale
// writes them. Qt's model writes them in the system's locale, whatever the program speaks.
class VELTO_ENGINE_EXPORT LocalisedFileList : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
};

} // namespace velto::engine
