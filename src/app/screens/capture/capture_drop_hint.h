#pragma once

#include <QWidget>

namespace velto {

// One line saying pictures may be dragged here or pasted with Ctrl+V; `more` when some are held.
class CaptureDropHint : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureDropHint(bool more, QWidget *parent = nullptr);
};

} // namespace velto
