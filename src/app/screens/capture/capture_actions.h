#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velto {

// What the capture views may ask of their screen; each is the capture state's action of that
// name, through the screen where the user is told how it went.
struct CaptureActions {
    std::function<void()> consent;
    std::function<void()> retryStatus;
    std::function<void()> pick;
    std::function<void(const QStringList &paths)> drop;
    std::function<void()> paste;
    std::function<void(int index)> removeImage;
    std::function<void()> analyse;
    std::function<void()> reset;
    std::function<void(const QString &candidateId)> toggle;
    std::function<void()> toggleHighlighted;
    std::function<void(bool selected)> selectAll;
    std::function<void(std::optional<int> index)> highlight;
    std::function<void(std::optional<QString> themeId)> chooseTheme;
    std::function<void()> save;
    std::function<void(const QString &candidateId)> edit;
};

} // namespace velto
