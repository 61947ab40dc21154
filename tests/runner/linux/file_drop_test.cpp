/*
 * Sends made-up drag events to a plain widget that FileDrop serves and reads what its filesDropped
 * signal carried. dragAndDrop() sends the drop only when the entering drag was accepted, in the
 * order a window system keeps. The spy records one entry per signal, with the list of paths as its
 * first argument.
 */
#include "file_drop.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::engine::FileDrop;

// The caller owns the returned data.
QMimeData *dataWith(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

class FileDropTest : public testing::Test
{
protected:
    // Sends a drag entering the view and, when it was accepted, the drop.
    bool dragAndDrop(const QList<QUrl> &urls)
    {
        // The events hold only a pointer to the data, so it has to outlive both of them.
        std::unique_ptr<QMimeData> data(dataWith(urls));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_view, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_view, &drop);
        return drop.isAccepted();
    }

    // The order of these members matters: the drop handler needs the view, and the spy needs the
    // handler.
    QWidget m_view;
    FileDrop m_drop{m_view};
    QSignalSpy m_dropped{&m_drop, &FileDrop::filesDropped};
};

TEST_F(FileDropTest, TakesLocalFilesInTheirOrder)
{
    EXPECT_TRUE(m_view.acceptDrops());
    // The names run against the alphabet, so a sorted result would fail the comparison below.
    EXPECT_TRUE(dragAndDrop({QUrl::fromLocalFile(u"/tmp/b.png"_s), QUrl::fromLocalFile(u"/tmp/a.jpg"_s)}));
    ASSERT_EQ(m_dropped.size(), 1);
    EXPECT_EQ(m_dropped.at(0).at(0).toStringList(), (QStringList{u"/tmp/b.png"_s, u"/tmp/a.jpg"_s}));
}

TEST_F(FileDropTest, LeavesOutWhatIsNotALocalFile)
{
    EXPECT_TRUE(dragAndDrop({QUrl(u"https://example.org/a.png"_s), QUrl::fromLocalFile(u"/tmp/a.png"_s)}));
    ASSERT_EQ(m_dropped.size(), 1);
    EXPECT_EQ(m_dropped.at(0).at(0).toStringList(), QStringList{u"/tmp/a.png"_s});
}

TEST_F(FileDropTest, RefusesADragWithoutLocalFiles)
{
    EXPECT_FALSE(dragAndDrop({QUrl(u"https://example.org/a.png"_s)}));
    // A drag with no URLs at all is refused like one with only remote ones.
    EXPECT_FALSE(dragAndDrop({}));
    EXPECT_TRUE(m_dropped.isEmpty());
}

} // namespace
