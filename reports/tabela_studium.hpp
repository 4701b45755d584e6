#pragma once
// The pile study as a table of texts: what the window's grid, its copy to the clipboard and the
// Word and Excel exports show, cell for cell, so that every face of a study says the same.

#include "engine/studium.hpp"
#include "model/liczby.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// "ok", "odrzucony", "brak długości", "przerwany".
std::string_view tekst_statusu(StatusKandydata s);

// The kind's text in the kind list.
std::string nazwa_rodzaju(int rodzaj);

struct KomorkaStudium {
    std::string tekst;
    std::optional<double> liczba; // a numeric cell's value, for sorting and spreadsheets
};

struct WierszStudium {
    std::vector<KomorkaStudium> komorki;
    // The length found fails a condition of the analysis: red, as in the results grid.
    bool czerwony = false;
    // Why a pile was refused or found no length.
    std::vector<std::string> komunikaty;
};

struct TabelaStudium {
    std::vector<std::string> naglowki;
    std::vector<bool> liczbowe; // columns of numbers (aligned right)
    std::vector<WierszStudium> wiersze;
};

// The columns: kind, technology, size (and the expanded base's when a candidate has one), Lc,
// the capacities (a group's in the group), the utilisation of each required direction, the
// volume, the pile metres, the verdict and the status; one row per result, in their order.
TabelaStudium tabela_studium(const std::vector<WynikKandydata>& wyniki, bool grupa, int dokladnosc,
                             Separator sep);

// "3. Pal wiercony, ..., D = 0,400 m (odrzucony): <message>": a line per message of each pile
// refused or without a length, numbered as the table's rows.
std::vector<std::string> uwagi_studium(const TabelaStudium& t);

// Each column's width for a page or a sheet, in average characters (a capital letter counts
// 1.3): its longest cell, a long text (a kind's name, a verdict) wrapped at
// `najszersza_tekstowa`, and never narrower than the longest word of its heading, so that no
// heading breaks inside a word.
std::vector<double> szerokosci_kolumn(const TabelaStudium& t, double najszersza_tekstowa = 40);

} // namespace vireno
