/*
 * Runs a caller's draw function once per look and saves each picture under a name kept distinct by
 * size and brightness.
 */
#include "render_look.h"

#include "render_file.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

QString RenderLook::suffix() const
{
    return u"-%1x%2-%3"_s.arg(size.width()).arg(size.height()).arg(dark ? u"dark"_s : u"light"_s);
}

AppTheme RenderLook::theme() const
{
    return dark ? AppTheme::dark(VeltoThemeChoice::morning, AppFont::gowunBatang)
                : AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang);
}

void saveRenders(const QString &name, const std::function<QImage(const RenderLook &)> &draw)
{
    // A picture that cannot be saved is a non-fatal failure, so the remaining looks are still
    // drawn.
    for (const RenderLook &look : kRenderLooks)
        saveRender(draw(look), name + look.suffix());
}

} // namespace velto::test
