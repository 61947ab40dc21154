#pragma once

#include "repositories/value_stream.h"

#include <QList>

namespace velto {

// A stream of whole lists: every delivery is the complete current list.
template <typename T>
using ListStream = ValueStream<QList<T>>;

// The first list of a fresh subscription: the snapshot a caller takes before acting on the
// data. A stream error is raised.
template <typename T>
QCoro::Task<QList<T>> firstList(ListStream<T> stream)
{
    return firstValue(std::move(stream));
}

} // namespace velto
