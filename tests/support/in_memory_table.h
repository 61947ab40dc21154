#pragma once

#include "base/value_stream.h"
#include "record_fields.h"

#include <QList>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace velto::test {

// One kind of record held in memory, kept in its list order, with the stream of whole lists.
// Watchers get a new list only when a change really altered the content.
template <typename T>
class InMemoryTable
{
public:
    using Order = std::function<bool(const T &, const T &)>;

    explicit InMemoryTable(Order before) : m_before(std::move(before)) { m_source.add(m_rows); }

    [[nodiscard]] ListStream<T> watch() const { return m_source.stream(); }
    [[nodiscard]] const QList<T> &rows() const { return m_rows; }

    void update(const std::function<void(QList<T> &)> &change)
    {
        QList<T> rows = m_rows;
        change(rows);
        // Stable, so records that compare equal keep the order they were written in.
        std::stable_sort(rows.begin(), rows.end(), m_before);
        if (sameLists(rows, m_rows))
            return;
        m_rows = std::move(rows);
        m_source.add(m_rows);
    }

    // Watchers receive `error` as a stream error; the next change sends a list again.
    void fail(std::exception_ptr error) const { m_source.addError(std::move(error)); }

private:
    Order m_before;
    QList<T> m_rows;
    typename ListStream<T>::Source m_source;
};

} // namespace velto::test
