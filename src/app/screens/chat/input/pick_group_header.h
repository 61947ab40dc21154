#pragma once

#include "models/event_theme.h"

#include <QWidget>

#include <optional>

namespace velto {

// The head of a group of the pick sheet: the theme's dot, its name ("빛깔 없음" without one) and
// the number of events in the group.
class PickGroupHeader : public QWidget
{
    Q_OBJECT

public:
    PickGroupHeader(const std::optional<EventTheme> &theme, int count, QWidget *parent = nullptr);
};

} // namespace velto
