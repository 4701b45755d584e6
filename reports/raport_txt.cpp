/*
 * Builds the text report as a list of lines and writes it to a file. linie_TXT calls the sections
 * in a fixed order, each appending to the same list: heading, soil table, numbered parameters,
 * capacity table with utilisation, norm analysis, and for a pile group the replacement foundation.
 * Columns come from fixed-width fields, so the widths in each header string and in its row builder
 * must change together. The result rows come once from wiersze_raportu for the chosen range, and
 * each table numbers them from 1.
 */
#include "reports/raport_txt.hpp"

#include "engine/tabela.hpp"
#include "files/wersja.hpp"
#include "reports/linie_pliku.hpp"
#include "reports/pole_liczby.hpp"

namespace vireno {

namespace {

using Linie = std::vector<std::string>;

std::string do_prawej(const std::string& t, std::size_t szerokosc) {
    // Width is measured with liczba_znakow rather than the string's byte size.
    const std::size_t n = liczba_znakow(t);
    return n < szerokosc ? std::string(szerokosc - n, ' ') + t : t;
}

std::string licznik(std::size_t nr, std::size_t szerokosc) {
    return do_prawej(std::to_string(nr), szerokosc);
}

std::string pole(const std::optional<double>& x, int szerokosc, int miejsca) {
    return pole_liczby(wartosc(x), szerokosc, miejsca);
}

void puste(Linie& l, int ile = 1) {
    for (int i = 0; i < ile; ++i)
        l.emplace_back();
}

// Lines 1 to 9: heading, who the calculation is for, title, and the heading of the
// parameters.
void naglowek(Linie& l, const WejscieObliczen& w, const std::string& firma) {
    // The company line is added only when a name is set.
    if (!firma.empty()) l.push_back(firma);
    l.push_back(std::string(nazwaprogramu) + " " +
                kropka_dziesietna(liczba_na_tekst(1, wersjaQVR, Separator::przecinek)) +
                " - WYDRUK WYNIKÓW");
    l.emplace_back(linia_autora);
    l.emplace_back(20, '_');
    puste(l);
    // Labels are padded to 18 characters so the values start in one column, together with the date
    // line.
    for (const LiniaParametru& m : metryka_projektu(w.projekt))
        l.push_back(dopelnij("  " + m.etykieta, 18) + m.wartosc);
    const std::string data = tekst_daty_obliczen(w);
    if (!data.empty()) l.push_back(dopelnij("  Data obliczeń:", 18) + data);
    puste(l, 2);
    l.emplace_back("TYTUŁ OBLICZEŃ");
    l.push_back("  " + w.projekt.FILE_TITLE);
    puste(l, 2);
    l.emplace_back("PARAMETRY OBLICZEŃ");
    puste(l);
}

// Lines 10 to 15: the soil table, parameter 1.
void podloze(Linie& l, const Projekt& p) {
    l.emplace_back("  1. Charakterystyka podłoża gruntowego");
    puste(l);
    l.emplace_back("                                    Z      ID/IL  Gamma  Gamma '  Wsp. mat.  "
                   "  q       t       tn      Sp      Ss      Sw");
    l.emplace_back("     Nr  Nazwa gruntu            [m ppt]    [-]  [kN/m3] [kN/m3]    [-]      "
                   "[kPa]   [kPa]    [kPa]     [-]     [-]     [-]");
    puste(l);
    // The Tn column is filled only when NEGATIVE_FRICTION is 1. Otherwise it shows a fixed "0.0",
    // right-aligned in the same 8 characters.
    const bool tarcie = p.NEGATIVE_FRICTION == 1;
    // The asterisk takes the field's leading blank, so the columns stay where they are.
    const auto oznacz = [](std::string pole_, const std::optional<int>& zmiana) {
        // "    18.5" becomes "   18.5*" and stays 8 wide. A field with no leading blank grows by
        // one character instead.
        if (!przyjeta(zmiana)) return pole_;
        if (pole_.starts_with(' ')) pole_.erase(0, 1);
        return pole_ + '*';
    };
    for (const Warstwa& w : p.Input) {
        // The row's field widths (6, 3, 22, 8, 8, 8, 8, 9, 11, 7, 8, 8, 8, 8) must match the two
        // header lines above.
        l.push_back(licznik(static_cast<std::size_t>(w.Nr), 6) + "   " + dopelnij(w.Nazwa, 22) +
                    pole(w.H, 8, 2) + pole(w.IDIL, 8, 2) +
                    oznacz(pole(w.Gamma, 8, 1), w.ZmianaGamma) +
                    oznacz(pole(w.Gamma_p, 8, 1), w.ZmianaGamma_p) + pole(w.Gm, 9, 2) +
                    oznacz(pole(w.Q, 11, 1), w.ZmianaQ) + oznacz(pole(w.T, 7, 1), w.ZmianaT) +
                    (tarcie ? oznacz(pole(w.Tn, 8, 1), w.ZmianaTn) : do_prawej("0.0", 8)) +
                    oznacz(pole(w.Sp, 8, 2), w.ZmianaSp) + oznacz(pole(w.Ss, 8, 2), w.ZmianaSs) +
                    oznacz(pole(w.Sw, 8, 2), w.ZmianaSw));
    }
    // The footnote explaining the asterisks is printed only when some value was marked.
    if (sa_przyjete(p)) {
        puste(l);
        l.push_back("     " + std::string(przypis_przyjetych));
    }
    puste(l);
}

// A numbered parameter line: the value starts in column 41 whatever the counter's width.
class Parametry {
  public:
    explicit Parametry(Linie& l) : l_(l) {}
    void dodaj(const std::string& etykieta, const std::string& wartosc) {
        // n_ starts at 1 and is incremented first, so the first parameter is numbered 2. The label
        // is padded to 40 characters, so the value starts in column 41.
        l_.push_back(dopelnij("  " + std::to_string(++n_) + ". " + etykieta, 40) + wartosc);
    }

  private:
    Linie& l_;
    int n_ = 1; // 1 is the soil table
};

// Lines 16 and 17: the numbered parameters and the group's sizes.
void parametry(Linie& l, const Obliczenia& o) {
    const WejscieObliczen& we = wejscie(o);
    const Projekt& p = we.projekt;
    Parametry n(l);
    n.dodaj("Świeży nasyp gruntowy:", fraza_nasypu(p));
    n.dodaj("Tarcie negatywne gruntu:", fraza_tarcia_negatywnego(p));
    n.dodaj("Woda gruntowa:", fraza_wody(we));
    n.dodaj("Rodzaj pala:", fraza_rodzaju_pala(p));
    n.dodaj("Technologia wykonania pala:", fraza_technologii(p));
    for (const LiniaParametru& w : linie_wymiarow_pala(o))
        n.dodaj(w.etykieta, w.wartosc);
    n.dodaj("Długość pala w zwieńczeniu:", tekst_wartosci(we.dlugosc_w_zwienczeniu) + " m");
    n.dodaj("Rzędna spodu zwieńczenia pala:",
            glebokosc_z_rzedna(we, we.rzedna_zwienczenia, Separator::kropka));
    n.dodaj("Oparcie fundamentu na palach:", fraza_fundamentu(p, Separator::kropka));
    n.dodaj("Współczynnik materiałowy dla tn:", "1.1 - dla tarcia negatywnego");
    n.dodaj("Pal pojedynczy/grupa pali:", fraza_pojedynczy_grupa(p));
    if (p.PILE_GROUP == 1) {
        const auto metry = [](std::optional<double> x) {
            return tekst_wartosci(wartosc(x)) + " m";
        };
        // These unnumbered lines are padded by hand to 40 characters, so their values line up with
        // the numbered parameters.
        l.push_back("      - Liczba pali w grupie:           " + p.PILE_GROUP_NO);
        l.push_back("      - Rozstaw osiowy pali:            " + metry(we.rozstaw_grupy));
        l.push_back("      - Długość grupy pali:             " + metry(we.dlugosc_grupy));
        l.push_back("      - Szerokość grupy pali:           " + metry(we.szerokosc_grupy));
        l.push_back("      - Obrys grupy pali:               " +
                    tekst_obrysu(obrys_grupy(o), Separator::kropka));
    }
    for (const LiniaParametru& z : linie_zalozen(o, Separator::kropka))
        n.dodaj(z.etykieta, z.wartosc);
    // What the run warned of (an impossible layout) stays with the numbers it concerns.
    for (const std::string& t : o.ostrzezenia) {
        puste(l);
        l.push_back("  " + t);
    }
}

// The base depth of a results row and, with a ground level, its level.
std::string podstawa(const WejscieObliczen& we, const WierszOutput& w) {
    std::string t = pole(w.Z, 11, 2);
    // The level field is added only when a level can be worked out. The header gets its Rz column
    // on the same condition of a set ground level.
    if (const auto r = rzedna(we, wartosc(w.Z))) t += pole(*r, 12, 2);
    return t;
}

// Red in the other reports; here a mark after the row, explained below the table.
constexpr std::string_view znak_czerwieni = " !";

void legenda(Linie& l, TabelaWynikow t, const Projekt& p) {
    if (z_legenda(t, p)) l.push_back(" !: " + znaczenie_czerwieni(t));
}

// Lines 19 to 27: the capacity table and its formulas, what the selected length uses of it.
void nosnosc(Linie& l, const WejscieObliczen& we, std::span<const WierszOutput> wiersze, int d) {
    const Projekt& p = we.projekt;
    const bool grupa = p.PILE_GROUP == 1;
    const bool rzedne = we.rzedna_terenu.has_value();
    l.emplace_back("WYNIKI OBLICZEŃ");
    puste(l);
    l.emplace_back(" Wyniki nośności pala");
    puste(l);
    // The base depth and its level close each header line.
    const std::string podstawa1 = "    Podstawa pala";
    const std::string podstawa4 = rzedne ? "  Z [m ppt]  Rz [m npm]" : "  Z [m ppt]";
    if (grupa) {
        l.emplace_back(
            "     Długość  Długość  Nośność   Nośność   Tarcie        PAL POJEDYNCZY     "
            "       GRUPA PALI          " + podstawa1);
        l.emplace_back("     całkow.  pala w   podstawy  poboczn.  negatyw.  Nośność na  Nośność "
                       "na  Nośność na  Nośność na");
        l.emplace_back("     pala     gruncie  pala      pala      gruntu    wciskanie   "
                       "wyciąganie  wciskanie   wyciąganie");
        l.emplace_back(" Nr  Lc [m]   Lg [m]   Np [kN]   Ns [kN]   Tn [kN]   Nt [kN]     Nw [kN] "
                       "    Ntgr [kN]   Nwgr [kN]" + podstawa4);
    } else {
        l.emplace_back("     Długość  Długość  Nośność   Nośność   Tarcie        PAL POJEDYNCZY" +
                       std::string(6, ' ') + podstawa1);
        l.emplace_back(
            "     całkow.  pala w   podstawy  poboczn.  negatyw.  Nośność na  Nośność na");
        l.emplace_back(
            "     pala     gruncie  pala      pala      gruntu    wciskanie   wyciąganie");
        l.emplace_back(" Nr  Lc [m]   Lg [m]   Np [kN]   Ns [kN]   Tn [kN]   Nt [kN]     Nw [kN]" +
                       podstawa4);
    }
    puste(l);
    std::size_t nr = 0;
    for (const WierszOutput& w : wiersze) {
        // The single-pile row ends Nw in 11 characters; the group row uses 12 for Nw and adds Ntgr
        // and Nwgr at 13 each.
        std::string linia = licznik(++nr, 2) + pole(w.Lc, 8, 2) + pole(w.L, 9, 2) +
                            pole(w.Np, 10, d) + pole(w.Ns, 10, d) + pole(w.Tn, 10, d) +
                            pole(w.Nt, 11, d);
        if (grupa)
            linia += pole(w.Nw, 12, d) + pole(w.Ntgr, 13, d) + pole(w.Nwgr, 13, d);
        else
            linia += pole(w.Nw, 11, d);
        linia += podstawa(we, w);
        // " !" is added after the row's last field, so the columns are not shifted.
        if (dlugosc_niepoprawna(w)) linia += znak_czerwieni;
        l.push_back(std::move(linia));
    }
    puste(l);
    // The formula lines are moved out of a temporary list.
    for (std::string& w : linie_wzorow(p))
        l.push_back(std::move(w));
    legenda(l, TabelaWynikow::nosnosc, p);
}

std::string pal_nr(std::size_t nr, const WierszOutput& w) {
    return "Pal nr " + std::to_string(nr) + ", Lc = " + tekst_wartosci(wartosc(w.Lc)) + " m";
}

// Lines 29 to 31: the notes of the norm analysis.
// A note of the analysis, marked when it is red in the other reports.
std::string uwaga(std::string_view tekst, bool czerwona) {
    return (czerwona ? " ! " : " - ") + std::string(tekst);
}

void analiza(Linie& l, const Projekt& p, std::span<const WierszOutput> wiersze) {
    l.emplace_back(" Wyniki analizy warunków normowych nośności pala");
    puste(l);
    std::size_t nr = 0;
    for (const WierszOutput& w : wiersze) {
        l.push_back(pal_nr(++nr, w));
        // Notes are marked only when the capacity analysis is switched on and their condition
        // value is 0 or less.
        const bool oceniona = p.RESULTS_LOAD_CAPACITY_ANALYSIS;
        l.push_back(uwaga(w.Uwaga, oceniona && wartosc(w.Warunek) <= 0));
        l.push_back(uwaga(w.Uwaga2, oceniona && wartosc(w.Warunek2) <= 0));
        puste(l);
    }
    legenda(l, TabelaWynikow::analiza, p);
}

// Line 32: the replacement foundation of a group.
void fundament_zastepczy(Linie& l, const Projekt& p, const Obliczenia& o,
                         std::span<const WierszOutput> wiersze, int d) {
    puste(l, 2);
    l.emplace_back(" Wyniki nośności fundamentu zastępczego");
    puste(l);
    l.emplace_back("     Długość  Długość        NOŚNOŚĆ NA WCISKANIE               NOŚNOŚĆ NA "
                   "WYCIĄGANIE");
    l.emplace_back("     całkow.  pala w    Pal w       Grupa      Fundament    Pal w       Grupa "
                   "    Fundament");
    l.emplace_back("     pala     gruncie   grupie      pali       zastępczy    grupie      pali  "
                   "    zastępczy");
    l.emplace_back(" Nr  Lc [m]   Lg [m]   Ntgr [kN]  n·Ntgr[kN]   NtFz [kN]   Nwgr [kN]  "
                   "n·Nwgr[kN]  NwFz [kN]");
    puste(l);
    std::size_t nr = 0;
    // A row is marked when Warunek4 or Warunek5 equals 1. The notes below use the same test, so a
    // marked row has at least one marked note.
    for (const WierszOutput& w : wiersze)
        l.push_back(licznik(++nr, 2) + pole(w.Lc, 8, 2) + pole(w.L, 9, 2) + pole(w.Ntgr, 11, d) +
                    pole(w.NNtgr, 13, d) + pole(w.NtFz, 13, d) + pole(w.Nwgr, 10, d) +
                    pole(w.NNwgr, 13, d) + pole(w.NwFz, 12, d) +
                    (wartosc(w.Warunek4) == 1 || wartosc(w.Warunek5) == 1
                         ? std::string(znak_czerwieni)
                         : std::string()));
    legenda(l, TabelaWynikow::fundament_zastepczy, p);

    const ObrysGrupy g = obrys_grupy(o);
    puste(l);
    l.push_back(" Liczba pali w grupie:              n = " + p.PILE_GROUP_NO);
    l.push_back(" Długość grupy pali:                A = " + tekst_wartosci(g.A) + " m");
    l.push_back(" Szerokość grupy pali:              B = " + tekst_wartosci(g.B) + " m");
    // The d line appears only when the outline has a label for it.
    if (g.etykieta_d)
        l.push_back(dopelnij(" " + *g.etykieta_d + ":", 36) + "d = " + tekst_wartosci(g.d) + " m");
    l.push_back(" Długość obrysu grupy pali: L = 2·(A+d)+2·(B+d) = " + tekst_wartosci(g.L) + " m");
    l.push_back(" Powierzchnia obrysu grupy pali: P = (A+d)·(B+d) = " + tekst_wartosci(g.P) +
                " m2");
    puste(l);
    l.emplace_back(
        "NtFz = nośność pobocznicy obrysu grupy pali + nośność podstawy obrysu grupy pali");
    l.emplace_back("NwFz = nośność pobocznicy obrysu grupy pali");
    puste(l, 2);
    l.emplace_back(" Wyniki analizy nośności grupy pali oraz fundamentu zastępczego");
    puste(l);
    // The counter restarts so the analysis numbers match the table rows above.
    nr = 0;
    for (const WierszOutput& w : wiersze) {
        l.push_back(pal_nr(++nr, w));
        l.push_back(uwaga(w.Uwaga4, wartosc(w.Warunek4) == 1));
        l.push_back(uwaga(w.Uwaga5, wartosc(w.Warunek5) == 1));
        puste(l);
    }
    legenda(l, TabelaWynikow::analiza_grupy, p);
}

// Under the verdict's place: what the selected length uses of its capacity.
void wykorzystanie(Linie& l, const Obliczenia& o) {
    const auto linie = linie_wykorzystania(o, Separator::kropka);
    // With nothing to report, not even the blank line is added.
    if (linie.empty()) return;
    puste(l);
    for (const std::string& w : linie)
        l.push_back(" " + w);
}

} // namespace

std::vector<std::string> linie_TXT(const Obliczenia& o, const ParametryRaportu& r) {
    const WejscieObliczen& we = wejscie(o);
    const Projekt& p = we.projekt;
    const auto wiersze = wiersze_raportu(o, r.zakres);
    Linie l;
    naglowek(l, we, r.nazwa_firmy);
    podloze(l, p);
    parametry(l, o);
    puste(l, 2);
    nosnosc(l, we, wiersze, r.dokladnosc);
    wykorzystanie(l, o);
    puste(l, 2);
    analiza(l, p, wiersze);
    // The replacement-foundation section is written only for a pile group.
    if (p.PILE_GROUP == 1) fundament_zastepczy(l, p, o, wiersze, r.dokladnosc);
    return l;
}

void zapisz_do_TXT(const std::filesystem::path& plik, const Obliczenia& o,
                   const ParametryRaportu& r, KodowanieTekstu k) {
    zapisz_linie(plik, linie_TXT(o, r), k);
}

std::filesystem::path nazwa_pliku_TXT(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    // The check is case-sensitive, so "wyniki.TXT" becomes "wyniki.TXT.txt".
    if (nazwa.ends_with(".txt")) return wybrana;
    return std::filesystem::path(nazwa + ".txt");
}

} // namespace vireno
