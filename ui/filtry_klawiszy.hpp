#pragma once
// The numeric key filters of the input fields and the layer grids. A character key is let
// through, translated or dropped; keys without a character (arrows, Delete, Tab) and
// shortcuts pass untouched.

#include "model/liczby.hpp"

#include <QChar>
#include <functional>
#include <optional>

class QLineEdit;

namespace vireno {

enum class RodzajFiltru {
    dziesietny, // digits, Backspace; "," and "." become the locale separator
    calkowity,  // digits, Backspace
};

// What a typed character becomes: itself, the separator, or nothing (dropped). Backspace is
// '\b'.
std::optional<QChar> filtruj_znak(QChar c, RodzajFiltru rodzaj, Separator sep);

// Applies the filter to a line edit. `po_znaku` runs after every accepted character other
// than Backspace: typing into a field selects the option it belongs to.
void ustaw_filtr(QLineEdit* pole, RodzajFiltru rodzaj, Separator sep,
                 std::function<void()> po_znaku = {});

} // namespace vireno
