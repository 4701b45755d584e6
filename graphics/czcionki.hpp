#pragma once
// The drawings' font: Verdana 8 points. Where the machine has no Verdana, a metric-alike
// stand-in is mapped once at start-up, so positions keep referring to the text's top left
// corner whatever face is used.

#include <QFont>
#include <QString>

class QPainter;

namespace vireno {

// Maps Verdana to DejaVu Sans or Liberation Sans when Verdana is not installed. Call once,
// after the QGuiApplication exists and before the first drawing.
void ustaw_zastepstwa_czcionek();

QFont czcionka_rysunku(bool pogrubiona = false);

// Writes a text with its top left corner at (x, y), in the painter's font and pen colour,
// on a transparent background.
void pisz(QPainter& p, int x, int y, const QString& tekst);

} // namespace vireno
