#pragma once

#include <QWidget>

namespace velto {

// What kinds of screenshot read well, with two sketched examples and a warning about month views.
class CaptureExamples : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureExamples(QWidget *parent = nullptr);
};

} // namespace velto
