#pragma once

#include <QObject>

#include <memory>

namespace velto::backend {

// A Qt object owned here but deleted on a later turn of the event loop, for it may still be
// sending the signal that ended its use.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <typename T>
using LaterDeleted = std::unique_ptr<T, DeleteLater>;

} // namespace velto::backend
