#pragma once
// The drawings' and printed pages' fonts: Verdana, Tahoma and Symbol. Where the machine lacks
// them, metric-alike stand-ins are mapped once at start-up, so positions keep referring to the
// text's top left corner whatever face is used. The Greek letters are written as Unicode
// letters, so Symbol only needs a face that has them.

#include <QFont>
#include <QString>

class QPainter;

namespace vireno {

// Maps Verdana and Symbol to DejaVu Sans (or Liberation Sans), Tahoma to Liberation Sans
// (or DejaVu Sans) and Arial Narrow to Liberation Sans Narrow when they are not installed. Call
// once, after the QGuiApplication exists and before the first drawing.
void ustaw_zastepstwa_czcionek();

QFont czcionka_rysunku(bool pogrubiona = false);

// The printed pages' faces at a size in points.
QFont verdana(int punkty, bool pogrubiona = false);
QFont tahoma(int punkty, bool pogrubiona = false);
QFont symbol(int punkty);
// The detail grids' narrow face: many short headings side by side.
QFont arial_narrow(int punkty);

// The letter gamma of the unit-weight symbols.
inline QString litera_gamma() {
    return QStringLiteral("\u03b3");
}

// Writes a text with its top left corner at (x, y), in the painter's font and pen colour,
// on a transparent background.
void pisz(QPainter& p, int x, int y, const QString& tekst);

} // namespace vireno
