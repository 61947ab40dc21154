#include "theme_scope.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace velto {

namespace {

// The widgets with a theme of their own. Looked up on every paint and size hint up a deep tree,
// so a hash by address rather than a property, whose lookup scans the class's properties first.
QHash<const QWidget *, std::shared_ptr<const AppTheme>> &scopes()
{
    static QHash<const QWidget *, std::shared_ptr<const AppTheme>> themes;
    return themes;
}

std::shared_ptr<const AppTheme> &appTheme()
{
    static std::shared_ptr<const AppTheme> theme =
        std::make_shared<const AppTheme>(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    return theme;
}

} // namespace

std::shared_ptr<const AppTheme> themeOf(const QWidget *widget)
{
    const auto &themes = scopes();
    if (!themes.isEmpty()) {
        for (const QWidget *scope = widget; scope != nullptr; scope = scope->parentWidget()) {
            if (const auto theme = themes.constFind(scope); theme != themes.cend())
                return *theme;
        }
    }
    return appTheme();
}

VeltoColors velto(const QWidget *widget)
{
    return themeOf(widget)->velto;
}

void setTheme(QWidget *widget, const AppTheme &theme)
{
    auto &themes = scopes();
    if (!themes.contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { scopes().remove(widget); });
    themes.insert(widget, std::make_shared<const AppTheme>(theme));
    widget->setPalette(theme.palette());
    widget->setFont(theme.baseFont());
}

void setAppTheme(const AppTheme &theme)
{
    appTheme() = std::make_shared<const AppTheme>(theme);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
        QApplication::setPalette(theme.palette());
        QApplication::setFont(theme.baseFont());
    }
}

} // namespace velto
