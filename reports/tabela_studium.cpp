/*
 * Turns a pile study's results into one table of texts, each numeric cell also carrying its value,
 * and sizes its columns and lists its messages. tabela_studium fixes the columns first and then
 * fills every row in the same order, so a row's cells line up with naglowki and liczbowe.
 * szerokosci_kolumn and uwagi_studium read that table afterwards; uwagi_studium relies on the
 * first three columns being kind, technology and size and on the status being the last column.
 */
#include "reports/tabela_studium.hpp"

#include "model/pal.hpp"
#include "reports/tresc_raportu.hpp"

#include <algorithm>

namespace vireno {

std::string_view tekst_statusu(StatusKandydata s) {
    switch (s) {
    case StatusKandydata::ok:
        return "ok";
    case StatusKandydata::odrzucony:
        return "odrzucony";
    case StatusKandydata::brak_dlugosci:
        return "brak długości";
    case StatusKandydata::przerwany:
        break;
    }
    // przerwany, and any value outside the four named ones, yields "przerwany".
    return "przerwany";
}

std::string nazwa_rodzaju(int rodzaj) {
    const auto i = indeks_z_rodzaju(rodzaj);
    // A kind with no index, or one past the list, is shown as its number.
    if (!i || *i >= static_cast<int>(lista_rodzajow_pali.size())) return std::to_string(rodzaj);
    return std::string(lista_rodzajow_pali[static_cast<std::size_t>(*i)]);
}

TabelaStudium tabela_studium(const std::vector<WynikKandydata>& wyniki, bool grupa, int dokladnosc,
                             Separator sep) {
    // The Dp column is added for all rows once any candidate has a base size, so rows stay the
    // same length; a candidate without one gets an empty cell.
    const bool podstawy = std::any_of(wyniki.begin(), wyniki.end(), [](const WynikKandydata& w) {
        return w.rozmiar_podstawy.has_value();
    });
    TabelaStudium t;
    // Heading and numeric flag are pushed together so both vectors keep the same length.
    const auto kolumna = [&](std::string naglowek, bool liczba) {
        t.naglowki.push_back(std::move(naglowek));
        t.liczbowe.push_back(liczba);
    };
    kolumna("Rodzaj pala", false);
    kolumna("Technologia", false);
    kolumna("D [m]", true);
    if (podstawy) kolumna("Dp [m]", true);
    kolumna("Lc [m]", true);
    kolumna(grupa ? "Ntgr [kN]" : "Nt [kN]", true);
    kolumna(grupa ? "Nwgr [kN]" : "Nw [kN]", true);
    kolumna("Wyk. Nt", true);
    kolumna("Wyk. Nw", true);
    kolumna("V [m3]", true);
    kolumna("n·Lc [m]", true);
    kolumna("Werdykt", false);
    kolumna("Status", false);

    for (const WynikKandydata& w : wyniki) {
        WierszStudium r;
        const auto tekst = [&](std::string s) {
            r.komorki.push_back({std::move(s), std::nullopt});
        };
        const auto liczba = [&](std::optional<double> x, int miejsca) {
            // A missing number becomes an empty text cell with no value.
            if (!x) return tekst({});
            r.komorki.push_back({liczba_na_tekst(miejsca, *x, sep), *x});
        };
        // The member pointer chooses the result row's field; a candidate without a row gets empty
        // cells. Ntgr and Nwgr are read for a single pile too, only the heading changes.
        const auto z_wiersza = [&](Real WierszOutput::*pole, int miejsca) {
            liczba(w.wiersz ? std::optional<double>((*w.wiersz).*pole) : std::nullopt, miejsca);
        };
        tekst(nazwa_rodzaju(w.kandydat.rodzaj));
        tekst(std::string(tekst_technologii(w.kandydat.technologia)));
        liczba(w.rozmiar, 3);
        if (podstawy) liczba(w.rozmiar_podstawy, 3);
        z_wiersza(&WierszOutput::Lc, 2);
        z_wiersza(&WierszOutput::Ntgr, dokladnosc);
        z_wiersza(&WierszOutput::Nwgr, dokladnosc);
        liczba(w.wykorzystanie_Nt, 3);
        liczba(w.wykorzystanie_Nw, 3);
        liczba(w.objetosc, 3);
        liczba(w.metry_pali, 2);
        tekst(w.werdykt ? w.werdykt->tekst : std::string());
        tekst(std::string(tekst_statusu(w.status)));
        // Red only when a row exists and dlugosc_niepoprawna holds for it.
        r.czerwony = w.wiersz && dlugosc_niepoprawna(*w.wiersz);
        // Messages are kept only when the status is not ok, so uwagi_studium lists only refused,
        // lengthless or interrupted piles.
        if (w.status != StatusKandydata::ok) r.komunikaty = w.komunikaty;
        t.wiersze.push_back(std::move(r));
    }
    return t;
}

namespace {

// Capitals, ASCII and Polish, are set wider.
double znaki(std::string_view s) {
    constexpr std::string_view polskie_wielkie = "ĄĆĘŁŃÓŚŹŻ"; // two bytes each
    double n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // UTF-8 continuation bytes are skipped so each character counts once: "Ł" counts 1.3, "ł"
        // 1.0.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        bool wielka = c >= 'A' && c <= 'Z';
        for (std::size_t k = 0; k < polskie_wielkie.size() && !wielka; k += 2)
            wielka = s.substr(i, 2) == polskie_wielkie.substr(k, 2);
        n += wielka ? 1.3 : 1.0;
    }
    return n;
}

// The widest space-separated word: "Wyk. Nt" gives max(4.3, 2.3) = 4.3.
double najdluzsze_slowo(std::string_view s) {
    double n = 0;
    while (!s.empty()) {
        const std::size_t spacja = s.find(' ');
        n = std::max(n, znaki(s.substr(0, spacja)));
        // With no space left the rest of the text is the last word, and the loop ends.
        s.remove_prefix(spacja == std::string_view::npos ? s.size() : spacja + 1);
    }
    return n;
}

} // namespace

std::vector<double> szerokosci_kolumn(const TabelaStudium& t, double najszersza_tekstowa) {
    std::vector<double> s;
    for (std::size_t k = 0; k < t.naglowki.size(); ++k) {
        double komorki = 0;
        for (const WierszStudium& w : t.wiersze)
            if (k < w.komorki.size()) komorki = std::max(komorki, znaki(w.komorki[k].tekst));
        // Only text columns are capped, so a 60-character verdict counts as 40 and wraps, while
        // numbers never do.
        if (!t.liczbowe[k]) komorki = std::min(komorki, najszersza_tekstowa);
        s.push_back(std::max(komorki, najdluzsze_slowo(t.naglowki[k])));
    }
    return s;
}

std::vector<std::string> uwagi_studium(const TabelaStudium& t) {
    std::vector<std::string> u;
    const std::size_t status = t.naglowki.size() - 1;
    for (std::size_t i = 0; i < t.wiersze.size(); ++i) {
        const WierszStudium& w = t.wiersze[i];
        // Rows are numbered from 1; technology and size are added only when their cells are not
        // empty.
        std::string pal = std::to_string(i + 1) + ". " + w.komorki[0].tekst;
        if (!w.komorki[1].tekst.empty()) pal += ", " + w.komorki[1].tekst;
        if (!w.komorki[2].tekst.empty()) pal += ", D = " + w.komorki[2].tekst + " m";
        pal += " (" + w.komorki[status].tekst + "): ";
        for (const std::string& k : w.komunikaty)
            u.push_back(pal + k);
    }
    return u;
}

} // namespace vireno
