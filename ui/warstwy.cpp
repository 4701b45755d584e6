/*
 * Keeps the layer table numbered 1..n through inserts and deletes, and moves the recent-fill and
 * negative-friction counts to match each edit. Both zones sit in one table of member pointers, so
 * przesun_strefy treats them alike: liczba_strefy reads a usable count, liczba_po_edycji gives the
 * new one, and the project is updated with a status text. It expects the table edit to have been
 * made already, with `nr` the edited layer's number.
 */
#include "ui/warstwy.hpp"

#include "model/liczby.hpp"

#include <cmath>

namespace vireno {

namespace {

struct Strefa {
    std::optional<int> Projekt::*opcja;
    std::string Projekt::*liczba;
    const char* nazwa;
    const char* brak;
};

// Each entry gives the zone's option flag, its count text, its name and the message shown when it
// loses every layer.
const Strefa strefy[] = {
    {&Projekt::RECENT_SOIL_LAYER, &Projekt::RECENT_SOIL_LAYER_NO, "Świeży nasyp gruntowy",
     "Brak świeżego nasypu gruntowego."},
    {&Projekt::NEGATIVE_FRICTION, &Projekt::NEGATIVE_FRICTION_NO, "Tarcie negatywne",
     "Brak tarcia negatywnego gruntu."},
};

// The count as the calculation reads it; none for a zone not chosen or a count that is no
// whole number (validation names that one, and guessing what was meant would be worse).
std::optional<int> liczba_strefy(const Projekt& p, const Strefa& s, Separator sep) {
    if (p.*s.opcja != 1 || (p.*s.liczba).empty()) return std::nullopt;
    double x = 0;
    try {
        x = na_liczbe(p.*s.liczba, sep);
    } catch (const BladKonwersji&) {
        return std::nullopt;
    }
    // The negated range test also rejects NaN, and the bound keeps static_cast<int> in range; 2.5
    // fails the floor test.
    if (!(x >= 0 && x <= 1e6) || x != std::floor(x)) return std::nullopt;
    return static_cast<int>(x);
}

} // namespace

void wstaw_warstwe(TabelaInput& input, std::size_t i, double wsp_q_t) {
    // An index past the end appends; the new layer is then numbered size + 1.
    if (i > input.size()) i = input.size();
    for (std::size_t j = i; j < input.size(); ++j)
        ++input[j].Nr;
    Warstwa nowa;
    nowa.Nr = static_cast<int>(i) + 1;
    nowa.Gm = wsp_q_t;
    input.insert(input.begin() + static_cast<std::ptrdiff_t>(i), nowa);
}

bool usun_warstwe(TabelaInput& input, std::size_t i) {
    if (input.size() <= 1 || i >= input.size()) return false;
    input.erase(input.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t j = i; j < input.size(); ++j)
        --input[j].Nr;
    return true;
}

int liczba_po_edycji(int liczba, EdycjaWarstw e, int nr) {
    // A layer below the zone leaves it alone: count 3, edit at 4 gives 3; delete at 2 gives 2,
    // insert at 3 gives 4.
    if (nr > liczba) return liczba;
    return e == EdycjaWarstw::usuniecie ? liczba - 1 : liczba + 1;
}

std::string przesun_strefy(Projekt& p, EdycjaWarstw e, int nr, Separator sep) {
    std::string opis;
    for (const Strefa& s : strefy) {
        const std::optional<int> liczba = liczba_strefy(p, s, sep);
        if (!liczba) continue;
        const int nowa = liczba_po_edycji(*liczba, e, nr);
        if (nowa == *liczba) continue;
        if (!opis.empty()) opis += ' ';
        // A zone left with no layers is switched off rather than kept with a count of 0.
        if (nowa == 0) {
            p.*s.opcja = 0;
            (p.*s.liczba).clear();
            opis += s.brak;
        } else {
            p.*s.liczba = std::to_string(nowa);
            opis +=
                std::string(s.nazwa) + " obejmuje teraz warstwy nr 1÷" + std::to_string(nowa) + ".";
        }
    }
    return opis;
}

bool tn_edytowalne(const Projekt& p, std::size_t i) {
    if (p.NEGATIVE_FRICTION != 1 || p.NEGATIVE_FRICTION_NO.empty()) return false;
    // Also false for an index past the table.
    if (i + 1 >= p.Input.size()) return false;
    int liczba = 0;
    if (!czytaj_calkowita(p.NEGATIVE_FRICTION_NO, liczba)) return false;
    // Compares with the layer's number, not its index.
    return liczba >= p.Input[i].Nr;
}

} // namespace vireno
