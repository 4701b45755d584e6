#pragma once
// The numeric key filters of the input fields and the layer grids. A character key is let
// through, translated or dropped; keys without a character (arrows, Delete, Tab) and
// shortcuts pass untouched.

#include "model/liczby.hpp"

#include <QChar>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace vireno {

enum class RodzajFiltru {
    dziesietny,            // digits, Backspace; "," and "." become the locale separator
    dziesietny_ze_znakiem, // the same and a leading minus (ID/IL, levels above datum)
    calkowity,             // digits, Backspace
};

// What a character typed into `tekst` (the selection already taken out) at `pozycja` becomes:
// itself, the separator, or nothing (dropped). A number holds at most one separator and a
// minus only in front. Backspace is '\b'.
std::optional<QChar> filtruj_znak(QChar c, RodzajFiltru rodzaj, Separator sep,
                                  const QString& tekst = {}, int pozycja = 0);

// Applies the filter to a line edit. `po_znaku` runs after every accepted character other
// than Backspace, and after a paste: typing into a field selects the option it belongs to.
// A pasted text is taken only when every character of it would be.
void ustaw_filtr(QLineEdit* pole, RodzajFiltru rodzaj, Separator sep,
                 std::function<void()> po_znaku = {});

} // namespace vireno
