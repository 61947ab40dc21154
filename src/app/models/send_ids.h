#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace velto {

// A new message id: a random UUID (version 4, canonical text).
[[nodiscard]] QString newMessageId();

// The ids that sends of one kind go out under. The server stores one message per id, so content
// sent again before its earlier send was confirmed goes under that send's id: a send whose answer
// was lost, though the server stored it, is not stored twice. Content once sent through gets a new
// id the next time it is sent.
template <typename Content>
class SendIds
{
public:
    // The id to send `content` under.
    [[nodiscard]] QString idFor(const Content &content)
    {
        for (const std::pair<Content, QString> &open : std::as_const(m_open)) {
            if (open.first == content)
                return open.second;
        }
        m_open.append({content, newMessageId()});
        return m_open.constLast().second;
    }

    // The send of `content` went through.
    void sent(const Content &content)
    {
        m_open.removeIf([&content](const std::pair<Content, QString> &open) { return open.first == content; });
    }

private:
    QList<std::pair<Content, QString>> m_open;
};

} // namespace velto
