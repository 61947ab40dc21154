#pragma once

#include <QString>

#include <ostream>

// Readable failure messages for Qt texts (gtest looks these up next to the type).
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
