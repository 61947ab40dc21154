/*
 * Swaps Qt's message handler for one that appends to a static list, and puts the previous handler
 * back on destruction.
 */
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace velto::test {

// Keeps what Qt logs while it lives.
class LogCapture
{
public:
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };

    // The list outlives the capture, so each new one has to start by emptying it.
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::record)) { lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] static std::vector<Line> &lines()
    {
        static std::vector<Line> recorded;
        return recorded;
    }

private:
    // Static because Qt takes a plain function pointer. Nothing is passed on to the previous
    // handler, so captured messages are not printed.
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        lines().push_back({type, QString::fromUtf8(context.category), text});
    }

    QtMessageHandler m_previous;
};

} // namespace velto::test
