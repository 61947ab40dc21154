/*
 * Times one frame at a time and prints sets of such times as table rows, whose columns line up
 * because the header and the rows set the same field widths, 34 and 10.
 */
#include "frame_times.h"

#include <QCoreApplication>

namespace velto::bench {

namespace {
constexpr double kFrameBudget = 16;
} // namespace

double timeFrame(const std::function<void()> &work)
{
    const BenchClock::time_point start = BenchClock::now();
    work();
    // The window's update request is drawn here, as the event loop would at the next frame.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

void printFrameHeader(QTextStream &out)
{
    // A field width stays set on the stream, so it goes back to 0 before the line end, which would
    // otherwise be padded.
    out << qSetFieldWidth(34) << Qt::left << "frames (ms)" << qSetFieldWidth(10) << Qt::right << "count"
        << "median"
        << "max"
        << "> 16 ms" << qSetFieldWidth(0) << Qt::endl;
}

void printFrames(QTextStream &out, const QString &name, const Samples &frames)
{
    // A frame of exactly 16 ms is within the budget; 16.01 counts as over.
    std::size_t over = 0;
    for (std::size_t index = 0; index < frames.size(); ++index)
        over += frames.at(index) > kFrameBudget ? 1 : 0;
    out << qSetFieldWidth(34) << Qt::left << name << qSetFieldWidth(10) << Qt::right << frames.size()
        << QString::number(frames.median(), 'f', 2) << QString::number(frames.max(), 'f', 2) << over
        << qSetFieldWidth(0) << Qt::endl;
}

} // namespace velto::bench
