/*
 * Builds the program's fonts from four family names and registers substitutes for the families the
 * machine lacks. Each public font function goes through czcionka, so only family, size and
 * boldness differ. The substitutes apply to every later QFont of those families, which is why
 * ustaw_zastepstwa_czcionek has to run before the first font is used. pisz converts a top-left
 * position into Qt's baseline position.
 */
#include "graphics/czcionki.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace vireno {

namespace {

const QString rodzina_verdana = QStringLiteral("Verdana");
const QString rodzina_tahoma = QStringLiteral("Tahoma");
const QString rodzina_symbol = QStringLiteral("Symbol");
const QString rodzina_arial_narrow = QStringLiteral("Arial Narrow");

void zastap(const QString& rodzina, const QStringList& zastepstwa) {
    // Substitutes are added only when the family is missing, so an installed face always keeps
    // precedence.
    if (!QFontDatabase::hasFamily(rodzina)) QFont::insertSubstitutions(rodzina, zastepstwa);
}

QFont czcionka(const QString& rodzina, int punkty, bool pogrubiona) {
    QFont f(rodzina, punkty);
    f.setBold(pogrubiona);
    return f;
}
} // namespace

void ustaw_zastepstwa_czcionek() {
    const QString dejavu = QStringLiteral("DejaVu Sans");
    const QString liberation = QStringLiteral("Liberation Sans");
    zastap(rodzina_verdana, {dejavu, liberation});
    // Liberation Sans keeps Tahoma's widths closely enough for the fixed layouts.
    zastap(rodzina_tahoma, {liberation, dejavu});
    zastap(rodzina_symbol, {dejavu, liberation});
    // Same widths as Arial Narrow; without it a wide face would cut the grids' headings.
    zastap(rodzina_arial_narrow, {QStringLiteral("Liberation Sans Narrow"), liberation});
}

QFont czcionka_rysunku(bool pogrubiona) {
    return czcionka(rodzina_verdana, 8, pogrubiona);
}

QFont verdana(int punkty, bool pogrubiona) {
    return czcionka(rodzina_verdana, punkty, pogrubiona);
}

QFont tahoma(int punkty, bool pogrubiona) {
    return czcionka(rodzina_tahoma, punkty, pogrubiona);
}

QFont symbol(int punkty) {
    return czcionka(rodzina_symbol, punkty, false);
}

QFont arial_narrow(int punkty) {
    return czcionka(rodzina_arial_narrow, punkty, false);
}

void pisz(QPainter& p, int x, int y, const QString& tekst) {
    // A transparent background stops drawText from filling the text's box and covering lines
    // already drawn.
    p.setBackgroundMode(Qt::TransparentMode);
    // drawText places text on its baseline, so adding the ascent moves the top edge to y. With an
    // ascent of 11 and y = 20, the baseline is at 31.
    p.drawText(x, y + p.fontMetrics().ascent(), tekst);
}

} // namespace vireno
