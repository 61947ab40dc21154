#include "theme_scope.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

Q_DECLARE_METATYPE(std::shared_ptr<const velto::AppTheme>)

namespace velto {

namespace {

constexpr char kThemeProperty[] = "veltoTheme";

std::shared_ptr<const AppTheme> &appTheme()
{
    static std::shared_ptr<const AppTheme> theme =
        std::make_shared<const AppTheme>(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    return theme;
}

} // namespace

std::shared_ptr<const AppTheme> themeOf(const QWidget *widget)
{
    for (const QWidget *scope = widget; scope != nullptr; scope = scope->parentWidget()) {
        const QVariant theme = scope->property(kThemeProperty);
        if (theme.isValid())
            return theme.value<std::shared_ptr<const AppTheme>>();
    }
    return appTheme();
}

VeltoColors velto(const QWidget *widget)
{
    return themeOf(widget)->velto;
}

void setTheme(QWidget *widget, const AppTheme &theme)
{
    widget->setProperty(kThemeProperty, QVariant::fromValue(std::make_shared<const AppTheme>(theme)));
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
