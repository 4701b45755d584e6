/*
 * Builds the pieces of text the reports share: phrases for the project's options, parameter lines,
 * formula lines, the group outline, dates, utilisation lines and the red-colour legend. Most
 * functions read a Projekt, or the WejscieObliczen a run was computed from through wejscie, and
 * return Polish text whose numbers go through liczba_na_tekst with the given separator. The length
 * range takes three steps: przedzial_wynikow gives the lengths the visible results span,
 * sprawdz_przedzial checks a typed range against it, and wiersze_raportu picks the visible rows
 * whose base depth lies in an accepted range.
 */
#include "reports/tresc_raportu.hpp"

#include "engine/tabela.hpp"
#include "files/wersja.hpp"
#include "model/pal.hpp"

#include <algorithm>

namespace vireno {

namespace {

double dlugosc_w_metrach(const WierszOutput& w) {
    return zaokraglij(wartosc(w.Lc), 0);
}

// The integer value of a layer-count field; a field that is not an integer does not convert.
int liczba_warstw_pola(const std::string& pole) {
    int n = 0;
    // The exception carries the field's text.
    if (!czytaj_calkowita(pole, n)) throw BladKonwersji(pole);
    return n;
}

std::string fraza_warstw(const std::string& pole) {
    // The text repeats the field as typed: "4" gives "występuje w warstwach nr 1÷4".
    return liczba_warstw_pola(pole) == 1 ? "występuje w warstwie nr 1"
                                         : "występuje w warstwach nr 1÷" + pole;
}

} // namespace

std::optional<PrzedzialDlugosci> przedzial_wynikow(const Obliczenia& o) {
    const auto wiersze = o.Output.widoczne();
    // With no visible rows there is no range, and sprawdz_przedzial then rejects both bounds.
    if (wiersze.empty()) return std::nullopt;
    return PrzedzialDlugosci{dlugosc_w_metrach(wiersze.front()), dlugosc_w_metrach(wiersze.back())};
}

std::vector<std::string> sprawdz_przedzial(std::string_view od, std::string_view do_,
                                           const Obliczenia& o, Separator sep) {
    const double wartosc_od = od.empty() ? 0 : na_liczbe(od, sep);
    const double wartosc_do = do_.empty() ? 0 : na_liczbe(do_, sep);
    // A run without its required length answers with that single message, checking nothing else.
    if (o.brak_wymaganej_dlugosci) return {std::string(komunikat_braku_dlugosci(o))};
    const auto granice = przedzial_wynikow(o);

    std::vector<std::string> komunikaty;
    // Each failing condition adds the same message, so it can appear up to three times; an empty
    // list means the range is accepted.
    if (od.empty() || !granice || wartosc_od < granice->od)
        komunikaty.emplace_back(komunikat_przedzialu);
    if (do_.empty() || !granice || wartosc_do > granice->do_)
        komunikaty.emplace_back(komunikat_przedzialu);
    if (!od.empty() && !do_.empty() && wartosc_do < wartosc_od)
        komunikaty.emplace_back(komunikat_przedzialu);
    return komunikaty;
}

std::span<const WierszOutput> wiersze_raportu(const Obliczenia& o, PrzedzialDlugosci zakres) {
    const double head_z = wejscie(o).rzedna_zwienczenia;
    const double embed = wejscie(o).dlugosc_w_zwienczeniu;
    // Total lengths turned into base depths.
    const double z_od = zaokraglij_001(zakres.od + head_z - embed);
    const double z_do = zaokraglij_001(zakres.do_ + head_z - embed);

    const auto wiersze = o.Output.widoczne();
    std::size_t poczatek = 0;
    // Skips rows shallower than z_od, then keeps rows until the first deeper than z_do; both
    // compare depths rounded to 0.01, so a bound equal to a printed depth is inside.
    while (poczatek < wiersze.size() && zaokraglij_001(wiersze[poczatek].Z) < z_od)
        ++poczatek;
    std::size_t koniec = poczatek;
    while (koniec < wiersze.size() && zaokraglij_001(wiersze[koniec].Z) <= z_do)
        ++koniec;
    return wiersze.subspan(poczatek, koniec - poczatek);
}

std::string fraza_nasypu(const Projekt& p) {
    // A layer phrase only when the option is 1 and the field holds an integer of at least 1; a
    // field that is not an integer throws.
    if (p.RECENT_SOIL_LAYER == 1 && liczba_warstw_pola(p.RECENT_SOIL_LAYER_NO) >= 1)
        return fraza_warstw(p.RECENT_SOIL_LAYER_NO);
    return "brak świeżego nasypu gruntowego";
}

std::string fraza_tarcia_negatywnego(const Projekt& p) {
    if (p.NEGATIVE_FRICTION == 1 && liczba_warstw_pola(p.NEGATIVE_FRICTION_NO) >= 1)
        return fraza_warstw(p.NEGATIVE_FRICTION_NO);
    return "brak tarcia negatywnego gruntu";
}

std::string fraza_wody(const WejscieObliczen& w, Separator sep) {
    if (!w.poziom_wody) return "brak wody gruntowej";
    return "poziom ustabilizowanego zwierciadła " + liczba_na_tekst(2, *w.poziom_wody, sep) +
           " m ppt";
}

std::string fraza_fundamentu(const Projekt& p, Separator separator_m) {
    // 1, 2 and 3 piles print m = 0.7, 0.8 and 0.9; any other count, or none, gives an empty
    // phrase.
    switch (p.PILE_NO_IN_FOUNDATION.value_or(0)) {
    case 1:
        return "na 1 palu (m=" + liczba_na_tekst(2, 0.7, separator_m) + ")";
    case 2:
        return "na 2 palach (m=" + liczba_na_tekst(2, 0.8, separator_m) + ")";
    case 3:
        return "na co najmniej 3 palach (m=" + liczba_na_tekst(2, 0.9, separator_m) + ")";
    default:
        return {};
    }
}

std::string fraza_pojedynczy_grupa(const Projekt& p) {
    return p.PILE_GROUP == 1 ? "grupa pali" : "pal pojedynczy";
}

std::string fraza_rodzaju_pala(const Projekt& p) {
    const auto indeks = indeks_z_rodzaju(p.PILE_TYPE);
    // A user pile, or a kind with no index or past the list, is named by its user name.
    if (p.PILE_TYPE == pal_uzytkownika || !indeks ||
        *indeks >= static_cast<int>(lista_rodzajow_pali.size()))
        return p.PILE_USER_NAME;
    return std::string(lista_rodzajow_pali[static_cast<std::size_t>(*indeks)]);
}

std::string fraza_technologii(const Projekt& p) {
    const std::string_view t = tekst_technologii(p.PILE_TECHNOLOGY);
    return t.empty() ? "-" : std::string(t);
}

std::vector<LiniaParametru> linie_wymiarow_pala(const Obliczenia& o) {
    const WejscieObliczen& w = wejscie(o);
    const Projekt& p = w.projekt;
    const auto metry = [](double x) { return tekst_wartosci(x) + " m"; };
    // A user pile shows perimeter and base area; otherwise an expanded base shows both diameters,
    // a precast pile its side width, the rest one diameter.
    if (p.PILE_TYPE == pal_uzytkownika)
        return {{"Obwód trzonu pala:", metry(wartosc(w.obwod_uzytkownika))},
                {"Pole podstawy stopy pala:", tekst_wartosci(wartosc(w.pole_uzytkownika)) + " m2"}};
    if (w.srednica_podstawy)
        return {{"Średnica trzonu pala:", metry(o.srednica)},
                {"Średnica podstawy pala:", metry(*w.srednica_podstawy)}};
    if (p.PILE_TYPE == pal_prefabrykowany) return {{"Szerokość boku pala:", metry(o.srednica)}};
    return {{"Średnica pala:", metry(o.srednica)}};
}

// Tn is printed negative (the open pipe's already reduced by a2), so it is added. "<=" and
// not "≤": the report may be written in a code page without it.
std::vector<std::string> linie_wzorow(const Projekt& p) {
    const bool rura = p.PILE_TYPE == pal_rura_otwarta;
    std::vector<std::string> linie{
        rura ? " Nt = m·(a1·Np+a2·Ns)+Tn, Tn <= 0              Nw = m·a2·Nsw"
             : " Nt = m·(Np+Ns)+Tn, Tn <= 0              Nw = m·Nsw"};
    // The group's formula line is added only when PILE_GROUP is 1.
    if (p.PILE_GROUP == 1)
        linie.emplace_back(
            rura ? " Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn <= 0   Nwgr = m·m1·m2·a2·Nsw"
                 : " Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn <= 0   Nwgr = m·m1·m2·Nsw");
    return linie;
}

ObrysGrupy obrys_grupy(const Obliczenia& o) {
    const WejscieObliczen& w = wejscie(o);
    const Projekt& p = w.projekt;
    ObrysGrupy g;
    g.A = wartosc(w.dlugosc_grupy);
    g.B = wartosc(w.szerokosc_grupy);
    g.d = o.srednica;
    // The piles' rectangle grown by one diameter: A = 3, B = 2, d = 0.4 give L = 2·2.4 + 2·3.4 =
    // 11.6 and P = 2.4·3.4 = 8.16.
    g.L = 2 * (g.B + g.d) + 2 * (g.A + g.d);
    g.P = (g.B + g.d) * (g.A + g.d);
    if (p.PILE_TYPE == pal_uzytkownika) {
        // Only cross-sections 1, 2 and 4 are labelled; any other leaves the label empty.
        switch (p.PILE_USER_CROSS_SECTION.value_or(0)) {
        case 2:
            g.etykieta_d = "Średnica pala";
            break;
        case 1:
            g.etykieta_d = "Szerokość boku pala";
            break;
        case 4:
            g.etykieta_d = "Średnica zastępcza trzonu pala";
            break;
        default:
            break;
        }
    } else {
        g.etykieta_d = p.PILE_TYPE == pal_prefabrykowany ? "Szerokość boku pala" : "Średnica pala";
    }
    return g;
}

std::string tekst_daty_obliczen(const WejscieObliczen& w) {
    // No date, or one that is not a valid calendar date, gives an empty text, and
    // linia_daty_obliczen is then empty too.
    if (!w.data_obliczen || !w.data_obliczen->ok()) return {};
    const auto dwie_cyfry = [](unsigned x) {
        // Always two digits: 5 becomes "05".
        return std::string{static_cast<char>('0' + x / 10 % 10), static_cast<char>('0' + x % 10)};
    };
    const std::chrono::year_month_day& d = *w.data_obliczen;
    return dwie_cyfry(static_cast<unsigned>(d.day())) + '.' +
           dwie_cyfry(static_cast<unsigned>(d.month())) + '.' +
           std::to_string(static_cast<int>(d.year()));
}

std::string linia_daty_obliczen(const WejscieObliczen& w) {
    const std::string data = tekst_daty_obliczen(w);
    return data.empty() ? data : "Data obliczeń: " + data;
}

std::string nazwa_i_wersja_programu() {
    // The version has one decimal and goes through kropka_dziesietna whatever separator the report
    // uses.
    return std::string(nazwaprogramu) + ' ' +
           kropka_dziesietna(liczba_na_tekst(1, wersjaQVR, Separator::przecinek));
}

std::string numer_strony(int strona, int stron) {
    return "Strona " + std::to_string(strona) + " z " + std::to_string(stron);
}

std::vector<LiniaParametru> metryka_projektu(const Projekt& p) {
    return {{"Obiekt:", p.OBJECT_NAME},
            {"Nr projektu:", p.PROJECT_NUMBER},
            {"Projektant:", p.DESIGNER},
            {"Sprawdzający:", p.CHECKER}};
}

std::string zrodlo_wspolczynnikow(const WejscieObliczen& w) {
    const Projekt& p = w.projekt;
    // wpisane needs all three coefficient changes accepted, czesc at least one.
    const auto wpisane = [](const Warstwa& x) {
        return przyjeta(x.ZmianaSp) && przyjeta(x.ZmianaSs) && przyjeta(x.ZmianaSw);
    };
    const auto czesc = [](const Warstwa& x) {
        return przyjeta(x.ZmianaSp) || przyjeta(x.ZmianaSs) || przyjeta(x.ZmianaSw);
    };
    // A user pile, or every layer fully entered (also when there are no layers, as all_of of
    // nothing holds), names only the designer.
    if (p.PILE_TYPE == pal_uzytkownika || std::all_of(p.Input.begin(), p.Input.end(), wpisane))
        return std::string(wpisane_przez_projektanta);
    // No table, a table with an empty source, or the table's source.
    std::string zrodlo = !w.zrodlo_wspolczynnikow ? "brak tablicy współczynników"
                         : w.zrodlo_wspolczynnikow->empty()
                             ? "tablica współczynników bez podanego źródła"
                             : *w.zrodlo_wspolczynnikow;
    // The starred note is added when any layer has at least one entered coefficient.
    if (std::any_of(p.Input.begin(), p.Input.end(), czesc))
        zrodlo += "; oznaczone * – " + std::string(wpisane_przez_projektanta);
    return zrodlo;
}

std::optional<double> rzedna(const WejscieObliczen& w, double z) {
    if (!w.rzedna_terenu) return std::nullopt;
    // Level = ground level − depth: 105.25 − 3.4 = 101.85.
    return zaokraglij_001(*w.rzedna_terenu - z);
}

std::string glebokosc_z_rzedna(const WejscieObliczen& w, double z, Separator sep) {
    std::string t = liczba_na_tekst(2, z, sep) + " m ppt";
    if (const auto r = rzedna(w, z)) t += " (" + liczba_na_tekst(2, *r, sep) + " m npm)";
    return t;
}

namespace {

std::string poziom_interpolacji(const Obliczenia& o, Separator sep) {
    // Levels 1 and 3 print the run's interpolation depth with its level, 2 a fixed phrase,
    // anything else "-".
    switch (wejscie(o).projekt.PILE_INTERPOLATION_LEVEL.value_or(0)) {
    case 1:
        return "wspólny, " + glebokosc_z_rzedna(wejscie(o), o.poziom_interpolacji, sep);
    case 2:
        return "spąg każdej nienośnej warstwy gruntu";
    case 3:
        return "przyjęty, " + glebokosc_z_rzedna(wejscie(o), o.poziom_interpolacji, sep);
    default:
        return "-";
    }
}

std::string wymagana(const std::optional<double>& x, Separator sep) {
    return x ? liczba_na_tekst(2, *x, sep) + " kN" : "nie określono";
}

} // namespace

std::vector<LiniaParametru> linie_zalozen(const Obliczenia& o, Separator sep) {
    const WejscieObliczen& w = wejscie(o);
    const bool grupa = w.projekt.PILE_GROUP == 1;
    return {
        {"Rzędna terenu:",
         w.rzedna_terenu ? liczba_na_tekst(2, *w.rzedna_terenu, sep) + " m npm" : "nie podano"},
        {std::string(etykieta_zrodla), zrodlo_wspolczynnikow(w)},
        {"Współczynnik m:", liczba_na_tekst(2, o.wsp_m, sep)},
        {"Poziom interpolacji oporów q i t:", poziom_interpolacji(o, sep)},
        {"Analiza warunków normowych:",
         w.projekt.RESULTS_LOAD_CAPACITY_ANALYSIS ? "włączona" : "wyłączona"},
        {grupa ? "Wymagana nośność Ntgr:" : "Wymagana nośność Nt:", wymagana(w.wymagane_Nt, sep)},
        {grupa ? "Wymagana nośność Nwgr:" : "Wymagana nośność Nw:", wymagana(w.wymagane_Nw, sep)},
    };
}

std::string tekst_obrysu(const ObrysGrupy& g, Separator sep) {
    return "L = " + liczba_na_tekst(2, g.L, sep) + " m, P = " + liczba_na_tekst(2, g.P, sep) +
           " m2";
}

std::vector<std::string> linie_wykorzystania(const WejscieObliczen& w, const WierszOutput& r,
                                             Separator sep) {
    const bool grupa = w.projekt.PILE_GROUP == 1;
    std::vector<std::string> linie;
    const auto linia = [&](const std::optional<double>& wymagana_, const Real& nosnosc,
                           const char* symbol) {
        // The ratio of the two numbers as printed, so that a checker gets the same percentage.
        const double n = zaokraglij(wartosc(nosnosc), 2);
        // Nothing is printed without a required value or when the rounded capacity is not
        // positive, NaN included: 850 / 1000.004 prints as 850.00 / 1000.00 = 85.0 %.
        if (!wymagana_ || !(n > 0)) return;
        const double wymagana = zaokraglij(*wymagana_, 2);
        linie.push_back("Wykorzystanie nośności: " + liczba_na_tekst(2, wymagana, sep) + " kN / " +
                        liczba_na_tekst(2, n, sep) + " kN = " +
                        liczba_na_tekst(1, wymagana / n * 100, sep) + " % (" + symbol + ")");
    };
    linia(w.wymagane_Nt, r.Ntgr, grupa ? "Ntgr" : "Nt");
    linia(w.wymagane_Nw, r.Nwgr, grupa ? "Nwgr" : "Nw");
    return linie;
}

std::vector<std::string> linie_wykorzystania(const Obliczenia& o, Separator sep) {
    const auto wiersze = o.Output.widoczne();
    if (wiersze.empty()) return {};
    // The utilisation of the last visible row.
    return linie_wykorzystania(wejscie(o), wiersze.back(), sep);
}

std::string znaczenie_czerwieni(TabelaWynikow t) {
    switch (t) {
    case TabelaWynikow::nosnosc:
        return "długość pala niepoprawna według analizy warunków normowych";
    case TabelaWynikow::analiza:
        return "warunek normowy niespełniony";
    case TabelaWynikow::fundament_zastepczy:
        return "nośność grupy pali przekracza nośność fundamentu zastępczego";
    case TabelaWynikow::analiza_grupy:
        return "warunek nośności grupy pali niespełniony";
    }
    // A value outside the four named ones gives an empty meaning.
    return {};
}

std::string legenda_czerwieni(TabelaWynikow t) {
    return "Kolor czerwony: " + znaczenie_czerwieni(t) + ".";
}

// The legend is shown only where red can appear: the analysis tables with the analysis on, the
// group tables for a group.
bool z_legenda(TabelaWynikow t, const Projekt& p) {
    switch (t) {
    case TabelaWynikow::nosnosc:
    case TabelaWynikow::analiza:
        return p.RESULTS_LOAD_CAPACITY_ANALYSIS;
    case TabelaWynikow::fundament_zastepczy:
    case TabelaWynikow::analiza_grupy:
        return p.PILE_GROUP == 1;
    }
    return false;
}

bool sa_przyjete(const Projekt& p) {
    const bool tarcie = p.NEGATIVE_FRICTION == 1;
    return std::any_of(p.Input.begin(), p.Input.end(), [&](const Warstwa& w) {
        // A change of Tn counts only when negative friction is on.
        return przyjeta(w.ZmianaGamma) || przyjeta(w.ZmianaGamma_p) || przyjeta(w.ZmianaQ) ||
               przyjeta(w.ZmianaT) || (tarcie && przyjeta(w.ZmianaTn)) || przyjeta(w.ZmianaSp) ||
               przyjeta(w.ZmianaSs) || przyjeta(w.ZmianaSw);
    });
}

} // namespace vireno
