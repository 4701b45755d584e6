#include "graphics/czcionki.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace vireno {

namespace {
const QString verdana = QStringLiteral("Verdana");
}

void ustaw_zastepstwa_czcionek() {
    if (QFontDatabase::hasFamily(verdana)) return;
    QFont::insertSubstitutions(verdana,
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont czcionka_rysunku(bool pogrubiona) {
    QFont f(verdana, 8);
    f.setBold(pogrubiona);
    return f;
}

void pisz(QPainter& p, int x, int y, const QString& tekst) {
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(x, y + p.fontMetrics().ascent(), tekst);
}

} // namespace vireno
