/*
 * Lays out and prints the landscape tables of intermediate values, one for the single pile and one
 * for the replacement foundation, each followed by a legend of its symbols. kolumny_parametrow,
 * komorki_parametrow and legenda_parametrow build the columns, one row's texts and the legend
 * lines in one order, so column i, cell i and legend line i describe the same quantity.
 * rozklad_tabeli first fixes the page and height of every row and legend line. drukuj_parametry
 * then walks that layout, opening each page as it reaches it and drawing the frame there and, on
 * table pages, the column headings.
 */
#include "graphics/druk_tabel.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "model/pal.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace vireno {

namespace {

// The table's left edge, the heading and row heights, and the legend's description column, all in
// cm.
constexpr double x_tabeli = 1.5;
constexpr double wysokosc_naglowka = 1.0;
constexpr double wysokosc_wiersza = 0.6;
constexpr double x_opisu_legendy = 2.8;
// The material factor of negative skin friction quoted by the legend.
constexpr double wsp_materialowy_tarcia = 1.1;

// One text serves the Sp, Ss and Sw lines of both legends.
const char* const zrodlo_tablicy_4 = "współczynnik technologiczny - zgodnie z PN-83/B-02482, "
                                     "tablica 4.";

std::string tekst(double x, int miejsca, Separator sep) {
    return liczba_na_tekst(miejsca, x, sep);
}

// A row shows its second base values (Qrmax2, Qr2, Sp2, Np2 or their Fz forms) only when P is 2
// and Qrmax2 exceeds Qrmax; otherwise it shows the first set.
bool druga_podstawa(const WierszCalc& w) {
    return wartosc(w.P) == 2 && wartosc(w.Qrmax2) > wartosc(w.Qrmax);
}

// The legend lines both tables share: the first three and the friction values.
LiniaLegendy linia(const char* symbol, std::string opis) {
    return {symbol, std::move(opis), false};
}

std::string opis_trnmax(Separator sep) {
    // Both friction texts quote the factor 1.1 with one decimal in the print's separator.
    return "jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu - zgodnie z "
           "PN-83/B-02482, punkt 2.2.6 (wsp. materiałowy równy " +
           tekst(wsp_materialowy_tarcia, 1, sep) + " - zgodnie z PN-81/B-03020, punkt 3.2).";
}

std::string opis_trn(Separator sep) {
    return "jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu (dla torfu, namułu, "
           "gytii i humusu wartość stała równa " +
           tekst(wsp_materialowy_tarcia, 1, sep) +
           "x10kPa, dla pozostałych gruntów wartość interpolowana od poziomu terenu).";
}

std::vector<LiniaLegendy> poczatek_legendy() {
    // Lc, Z and RzHz open both legends, as they open both column sets.
    return {
        linia("Lc", "długość całkowita pala (łącznie z odcinkiem pala w zwieńczeniu)."),
        linia("Z", "rzędna podstawy pala."),
        linia("RzHz", "poziom interpolacji oporów q i t - zgodnie z PN-83/B-02482, punkt 2.2.4."),
    };
}

std::vector<LiniaLegendy> legenda_pala(bool rura_otwarta, Separator sep) {
    // One line per column, in the column order of kolumny_parametrow: 3 + 20 = 23 lines, plus a1
    // and a2 for an open-ended pipe, making 25. Only the γm line is flagged to be drawn with the
    // Greek letter.
    std::vector<LiniaLegendy> l = poczatek_legendy();
    const std::vector<LiniaLegendy> dalej = {
        {"γm",
         "współczynnik materiałowy dla wytrzymałości gruntu pod podstawą q i na pobocznicy pala "
         "t.",
         true},
        linia("qrmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą "
                       "pala - zgodnie z PN-83/B-02482, tablica 1."),
        linia("qr", "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala "
                    "interpolowana od poziomu RzHz."),
        linia("Sp", zrodlo_tablicy_4),
        linia("Np", "nośność podstawy pala - zgodnie z PN-83/B-02482, punkt 2.2.1.a."),
        linia("trmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy "
                       "pala wciskanego - zgodnie z PN-83/B-02482, tablica 2."),
        linia("tr", "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala "
                    "wciskanego interpolowana od poziomu RzHz."),
        linia("Ss", zrodlo_tablicy_4),
        linia("Ns", "nośność pobocznicy pala wciskanego - zgodnie z PN-83/B-02482, punkt 2.2.1.a."),
        linia("trwmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na "
                        "pobocznicy pala wyciąganego - zgodnie z PN-83/B-02482, tablica 2."),
        linia("trw", "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala "
                     "wyciąganego interpolowana od poziomu RzHz."),
        linia("Sw", zrodlo_tablicy_4),
        linia("Nsw",
              "nośność pobocznicy pala wyciąganego - zgodnie z PN-83/B-02482, punkt 2.2.1.b."),
        linia("trnmax", opis_trnmax(sep)),
        linia("trn", opis_trn(sep)),
        linia("Tn", "wartość tarcia negatywnego gruntu."),
        linia("mn", "współczynnik korekcyjny tarcia negatywnego dla pala w grupie - zgodnie z "
                    "komentarzem do normy PN-83/B-02482, wzór 8."),
        linia("m1t", "współczynnik korekcyjny dla pala wciskanego pracującego w grupie - zgodnie "
                     "z PN-83/B-02482, punkt 3.1, 3.2, tablica 8."),
        linia("m1w", "współczynnik korekcyjny dla pala wyciąganego pracującego w grupie - "
                     "zgodnie z PN-83/B-02482, punkt 3.1, 3.2, tablica 8."),
        linia("m2", "współczynnik korekcyjny dla pala w grupie wbijanego w piaski luźne - "
                    "zgodnie z PN-83/B-02482, punkt 3.2."),
    };
    l.insert(l.end(), dalej.begin(), dalej.end());
    if (rura_otwarta) {
        l.push_back(linia("a1", "współczynnik redukcyjny nośności podstawy dla pali rurowych z "
                                "dnem otwartym - zgodnie z PN-83/B-02482, punkt 2.2.8, tablica 5 "
                                "i tablica 6."));
        l.push_back(linia("a2", "współczynnik redukcyjny nośności pobocznicy dla pali rurowych z "
                                "dnem otwartym - zgodnie z PN-83/B-02482, punkt 2.2.8, tablica 5 "
                                "i tablica 6."));
    }
    return l;
}

std::vector<LiniaLegendy> legenda_fundamentu(Separator sep) {
    // 3 + 16 = 19 lines, one per foundation column; these do not depend on the pile type.
    std::vector<LiniaLegendy> l = poczatek_legendy();
    const std::vector<LiniaLegendy> dalej = {
        {"γm",
         "współczynnik materiałowy dla wytrzymałości gruntu pod podstawą q i na pobocznicy t "
         "fundamentu zastępczego.",
         true},
        linia("qrmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą "
                       "fundamentu zastępczego - zgodnie z PN-83/B-02482, tablica 1."),
        linia("qrFz", "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu "
                      "zastępczego interpolowana od poziomu RzHz."),
        linia("Sp", zrodlo_tablicy_4),
        linia("NpFz", "nośność podstawy fundamentu zastępczego."),
        linia("trmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy "
                       "fundamentu zastępczego wciskanego - zgodnie z PN-83/B-02482, tablica 2."),
        linia("trFz", "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu "
                      "zastępczego wciskanego interpolowana od poziomu RzHz."),
        linia("Ss", zrodlo_tablicy_4),
        linia("NsFz", "nośność pobocznicy fundamentu zastępczego."),
        linia("trwmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na "
                        "pobocznicy fundamentu zastępczego wyciąganego - zgodnie z "
                        "PN-83/B-02482, tablica 2."),
        linia("trwFz", "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu "
                       "zastępczego wyciąganego interpolowana od poziomu RzHz."),
        linia("Sw", zrodlo_tablicy_4),
        linia("NswFz", "nośność pobocznicy fundamentu zastępczego wyciąganego."),
        linia("trnmax", opis_trnmax(sep)),
        linia("trnFz", opis_trn(sep)),
        linia("TnFz", "wartość tarcia negatywnego gruntu."),
    };
    l.insert(l.end(), dalej.begin(), dalej.end());
    return l;
}

// Drawing -------------------------------------------------------------------------------------

QString q(const std::string& t) {
    return QString::fromStdString(t);
}

// The Greek gamma in Symbol with a small "m" in Tahoma after it, its top left at (x, y).
void pisz_gamma_m(QPainter& p, int x, int y, const QFont& gamma, const QFont& m, int x_m, int y_m) {
    // The m gets its own point, so each caller sets its offset from the gamma.
    p.setFont(gamma);
    pisz(p, x, y, litera_gamma());
    p.setFont(m);
    pisz(p, x_m, y_m, QStringLiteral("m"));
}

// The headed column symbol γm centred on its line like any other symbol.
void symbol_gamma_m(QPainter& p, const Strona& s, const QRect& linia) {
    const QFont gamma = symbol(10);
    const QFont m = tahoma(7);
    // Widths and height are measured on the painter's device, so they share the units of the line
    // rectangle. The pair is centred across as one text, the gamma is centred vertically, and the
    // m follows right after it, 0.1 cm lower. Example: a centre at x 500 with widths 20 and 10
    // puts the gamma at 485 and the m at 505.
    const int szer_g = QFontMetrics(gamma, p.device()).horizontalAdvance(litera_gamma());
    const int szer_m = QFontMetrics(m, p.device()).horizontalAdvance(QStringLiteral("m"));
    const int x = linia.center().x() - (szer_g + szer_m) / 2;
    const int wys_g = QFontMetrics(gamma, p.device()).height();
    const int y = linia.center().y() - wys_g / 2;
    pisz_gamma_m(p, x, y, gamma, m, x + szer_g, y + s.y(0.1));
}

// All columns of a table share one width, so cell i starts at 1.5 + i·width cm. Example: a width
// of 1.16 puts column 3 at 4.98–6.14 cm.
struct SiatkaTabeli {
    std::vector<KolumnaParametrow> kolumny;
    double szerokosc = 0;

    QRect komorka(const Strona& s, std::size_t i, double y, double h) const {
        const double x1 = x_tabeli + static_cast<double>(i) * szerokosc;
        return s.prostokat(x1, y, x1 + szerokosc, y + h);
    }
};

void rysuj_naglowki(QPainter& p, const Strona& s, const SiatkaTabeli& t) {
    // Headings start at poczatek_poziomej. Inside the 1 cm heading cell, the symbol takes
    // 0.05–0.45 cm and the unit 0.5–0.9 cm; each height is the difference of two s.y values, so a
    // rectangle ends exactly where s.y puts its bottom.
    const double y = poczatek_poziomej;
    for (std::size_t i = 0; i < t.kolumny.size(); ++i) {
        const KolumnaParametrow& k = t.kolumny[i];
        const QRect r = t.komorka(s, i, y, wysokosc_naglowka);
        komorka_naglowka(p, s, r);
        const QRect gora(r.left(), s.y(y + 0.05), r.width(), s.y(y + 0.45) - s.y(y + 0.05));
        const QRect dol(r.left(), s.y(y + 0.5), r.width(), s.y(y + 0.9) - s.y(y + 0.5));
        p.setPen(Qt::black);
        // γm is the one heading whose letter needs the Symbol font.
        if (k.gamma_m) {
            symbol_gamma_m(p, s, gora);
        } else {
            p.setFont(tahoma(8, true));
            napis(p, s, gora, q(k.symbol));
        }
        p.setFont(tahoma(8, true));
        napis(p, s, dol, q(k.jednostka));
    }
}

void rysuj_wiersz(QPainter& p, const Strona& s, const SiatkaTabeli& t,
                  const std::vector<std::string>& komorki, double y) {
    p.setPen(Qt::black);
    // One cell is drawn per text given, and komorki_parametrow gives exactly one per column. Text
    // is 7-point Tahoma, bold only in the first column (Lc).
    for (std::size_t i = 0; i < komorki.size(); ++i) {
        p.setFont(tahoma(7, i == 0));
        komorka_srodkowa(p, s, t.komorka(s, i, y, wysokosc_wiersza), q(komorki[i]));
    }
}

void rysuj_linie_legendy(QPainter& p, const Strona& s, const LiniaLegendy& l, double y) {
    p.setPen(Qt::black);
    // The legend's γm uses its own sizes and fixed places: the gamma at the table edge 0.1 cm
    // above the line, the m at 1.65 cm and 0.05 cm below it.
    if (l.gamma_m) {
        pisz_gamma_m(p, s.x(x_tabeli), s.y(y - 0.1), symbol(9), tahoma(8), s.x(1.65),
                     s.y(y + 0.05));
    } else {
        p.setFont(tahoma(8));
        pisz_cm(p, s, x_tabeli, y, q(l.symbol));
    }
    p.setFont(tahoma(8));
    pisz_cm(p, s, x_opisu_legendy, y, q(l.opis));
}

QString podtytul(TabelaParametrow t) {
    return t == TabelaParametrow::pal ? podtytul_parametrow_pala() : podtytul_fundamentu();
}

} // namespace

std::vector<KolumnaParametrow> kolumny_parametrow(TabelaParametrow t, bool rura_otwarta) {
    // Column counts: the 4 shared columns plus 19 give 23 for a pile, and a1 and a2 bring an
    // open-ended pipe to 25; the foundation has 4 + 15 = 19.
    std::vector<KolumnaParametrow> k = {
        {"Lc", "[m]"}, {"Z", "[m ppt]"}, {"RzHz", "[m ppt]"}, {"γm", "[-]", true}};
    if (t == TabelaParametrow::pal) {
        const std::vector<KolumnaParametrow> dalej = {
            {"qrmax", "[kPa]"},  {"qr", "[kPa]"},  {"Sp", "[-]"},  {"Np", "[kN]"},
            {"trmax", "[kPa]"},  {"tr", "[kPa]"},  {"Ss", "[-]"},  {"Ns", "[kN]"},
            {"trwmax", "[kPa]"}, {"trw", "[kPa]"}, {"Sw", "[-]"},  {"Nsw", "[kN]"},
            {"trnmax", "[kPa]"}, {"trn", "[kPa]"}, {"Tn", "[kN]"}, {"mn", "[-]"},
            {"m1t", "[-]"},      {"m1w", "[-]"},   {"m2", "[-]"}};
        k.insert(k.end(), dalej.begin(), dalej.end());
        if (rura_otwarta) {
            k.push_back({"a1", "[-]"});
            k.push_back({"a2", "[-]"});
        }
    } else {
        const std::vector<KolumnaParametrow> dalej = {
            {"qrmax", "[kPa]"},  {"qrFz", "[kPa]"},  {"Sp", "[-]"},   {"NpFz", "[kN]"},
            {"trmax", "[kPa]"},  {"trFz", "[kPa]"},  {"Ss", "[-]"},   {"NsFz", "[kN]"},
            {"trwmax", "[kPa]"}, {"trwFz", "[kPa]"}, {"Sw", "[-]"},   {"NswFz", "[kN]"},
            {"trnmax", "[kPa]"}, {"trnFz", "[kPa]"}, {"TnFz", "[kN]"}};
        k.insert(k.end(), dalej.begin(), dalej.end());
    }
    return k;
}

double szerokosc_kolumny(TabelaParametrow t, bool rura_otwarta) {
    // Widths chosen so each table spans nearly the same width: 19 × 1.404 = 26.676 cm, 23 × 1.16 =
    // 26.68 cm, 25 × 1.066 = 26.65 cm, reaching to about 28.2 cm.
    if (t == TabelaParametrow::fundament) return 1.404;
    return rura_otwarta ? 1.066 : 1.16;
}

std::string tekst_dlugosci(double Z, double hz, double hf, Separator sep) {
    // Lc = Z − hz + hf. Each term and the result are rounded to 0.01, so a whole-metre length
    // compares equal to its integer. Only whole metres are printed; other lengths give "-".
    // Example: Z = 12.9, hz = 1.2, hf = 0.3 give 12, printed with two decimals, while Z = 12.95
    // gives 12.05 and "-".
    const double L = zaokraglij_001(zaokraglij_001(Z) - zaokraglij_001(hz) + zaokraglij_001(hf));
    return L == std::nearbyint(L) ? tekst(L, 2, sep) : std::string("-");
}

std::vector<std::string> komorki_parametrow(TabelaParametrow t, bool rura_otwarta,
                                            const WierszCalc& w, double hz, double hf,
                                            Separator sep) {
    // Resistances, capacities and frictions take one decimal, levels and factors two; Z is printed
    // with two decimals, and Lc comes from tekst_dlugosci.
    const auto d1 = [sep](const Real& x) { return tekst(wartosc(x), 1, sep); };
    const auto d2 = [sep](const Real& x) { return tekst(wartosc(x), 2, sep); };
    const bool druga = druga_podstawa(w);
    std::vector<std::string> k = {tekst_dlugosci(w.Z, hz, hf, sep), tekst(w.Z, 2, sep), d2(w.RzHz),
                                  d2(w.Gm)};
    if (t == TabelaParametrow::pal) {
        // The four base columns switch to the second base together when druga_podstawa holds.
        const std::vector<std::string> dalej = {d1(druga ? w.Qrmax2 : w.Qrmax),
                                                d1(druga ? w.Qr2 : w.Qr),
                                                d1(druga ? w.Sp2 : w.Sp),
                                                d1(druga ? w.Np2 : w.Np),
                                                d1(w.Trmax),
                                                d1(w.Tr),
                                                d1(w.Ss),
                                                d1(w.Nssum),
                                                d1(w.Trwmax),
                                                d1(w.Trw),
                                                d1(w.Sw),
                                                d1(w.Nwsum),
                                                d1(w.Trnegmax),
                                                d1(w.Trneg),
                                                d1(w.Tnsum),
                                                d2(w.Mn),
                                                d2(w.M1),
                                                d2(w.M1w),
                                                d2(w.M2)};
        k.insert(k.end(), dalej.begin(), dalej.end());
        if (rura_otwarta) {
            k.push_back(d2(w.A1));
            k.push_back(d2(w.A2));
        }
    } else {
        // The foundation shares the pile's side and friction resistances; its base values and sums
        // take their Fz forms.
        const std::vector<std::string> dalej = {d1(druga ? w.Qrmax2 : w.Qrmax),
                                                d1(druga ? w.Qr2Fz : w.QrFz),
                                                d1(druga ? w.Sp2 : w.Sp),
                                                d1(druga ? w.Np2Fz : w.NpFz),
                                                d1(w.Trmax),
                                                d1(w.Tr),
                                                d1(w.Ss),
                                                d1(w.NssumFz),
                                                d1(w.Trwmax),
                                                d1(w.Trw),
                                                d1(w.Sw),
                                                d1(w.NwsumFz),
                                                d1(w.Trnegmax),
                                                d1(w.Trneg),
                                                d1(w.TnsumFz)};
        k.insert(k.end(), dalej.begin(), dalej.end());
    }
    return k;
}

std::vector<LiniaLegendy> legenda_parametrow(TabelaParametrow t, bool rura_otwarta, Separator sep) {
    // The pipe flag matters only for the pile legend.
    return t == TabelaParametrow::pal ? legenda_pala(rura_otwarta, sep) : legenda_fundamentu(sep);
}

RozkladTabeli rozklad_tabeli(const Strona& s, std::size_t wiersze, std::size_t linie_legendy) {
    RozkladTabeli r;
    // Rows are placed first, each 0.6 cm high. Row 0 never opens a page; before each later row,
    // nowa_strona_przed_wierszem decides whether the cursor moves to a new page.
    Kursor k(s, granica_pozioma, pierwszy_wiersz_poziomej, pierwszy_wiersz_poziomej);
    std::size_t na_stronie = 0;
    for (std::size_t i = 0; i < wiersze; ++i) {
        if (i > 0 && nowa_strona_przed_wierszem(k, i, wiersze, na_stronie, 0, wysokosc_wiersza)) {
            k.nowa_strona();
            na_stronie = 0;
        }
        r.wiersze.push_back({k.strona(), k.y()});
        k.przesun(wysokosc_wiersza);
        ++na_stronie;
    }

    // Below the table a new page has the frame alone, so the legend starts higher.
    const int strona_tabeli = k.strona();
    // The legend cursor counts its pages from the table's last page, so its page number is added
    // to strona_tabeli. On a new page it starts at poczatek_poziomej, where a table page has its
    // headings.
    Kursor l(s, granica_pozioma, poczatek_poziomej, k.y());
    const auto nastepna = [&](double dy) {
        l.przesun(dy);
        if (l.poza_strona()) l.nowa_strona();
        return Polozenie{strona_tabeli + l.strona(), l.y()};
    };
    r.oznaczenia = nastepna(1.0);
    for (std::size_t i = 0; i < linie_legendy; ++i)
        r.legenda.push_back(nastepna(i == 0 ? 0.5 : 0.4));
    // Pages are numbered from 0, so one is added. Example: a table ending on page 1 whose legend
    // crosses one page boundary gives 1 + 1 + 1 = 3 pages.
    r.strony = strona_tabeli + l.strona() + 1;
    return r;
}

std::size_t pierwszy_wiersz_parametrow(const Obliczenia& o, double hz) {
    // Printing starts at the Calc row that najblizszy picks for the cap underside level, rounded
    // to 0.01; rows before it are not printed.
    return o.Calc.najblizszy(zaokraglij_001(hz));
}

void drukuj_parametry(Drukarka& d, TabelaParametrow t, const Obliczenia& o, Separator sep) {
    const Projekt& p = wejscie(o).projekt;
    const bool rura = p.PILE_TYPE == pal_rura_otwarta;
    const double hz = wejscie(o).rzedna_zwienczenia;
    const double hf = wejscie(o).dlugosc_w_zwienczeniu;
    const SiatkaTabeli tabela{kolumny_parametrow(t, rura), szerokosc_kolumny(t, rura)};
    const std::vector<LiniaLegendy> legenda = legenda_parametrow(t, rura, sep);
    const std::size_t od = pierwszy_wiersz_parametrow(o, hz);
    const std::size_t wierszy = o.Calc.size() - od;

    const Strona s = d.strona();
    // The whole layout is fixed before drawing, so the drawing loop only has to reach each
    // element's page.
    const RozkladTabeli r = rozklad_tabeli(s, wierszy, legenda.size());
    const QString tytul = q(p.FILE_TITLE);
    QPainter& m = d.malarz();
    m.save();
    int strona = 0;
    // Opens pages until the counter reaches nr. The frame comes after nowa_strona, so on a
    // numbering printer opis_strony already carries the new page's number. Table pages repeat the
    // headings; legend pages do not.
    const auto przejdz_na = [&](int nr, bool naglowki) {
        while (strona < nr) {
            d.nowa_strona();
            ++strona;
            rysuj_rame_pozioma(m, s, podtytul(t), tytul, d.opis_strony());
            if (naglowki) rysuj_naglowki(m, s, tabela);
        }
    };

    // Page 0 is the page the job opened, so its frame and headings are drawn here without
    // nowa_strona.
    rysuj_rame_pozioma(m, s, podtytul(t), tytul, d.opis_strony());
    rysuj_naglowki(m, s, tabela);
    for (std::size_t i = 0; i < wierszy; ++i) {
        przejdz_na(r.wiersze[i].strona, true);
        rysuj_wiersz(m, s, tabela, komorki_parametrow(t, rura, o.Calc[od + i], hz, hf, sep),
                     r.wiersze[i].y);
    }

    // The legend heading and each legend line first reach their page; those on the table's last
    // page open none.
    przejdz_na(r.oznaczenia.strona, false);
    m.setPen(Qt::black);
    m.setFont(tahoma(8));
    pisz_cm(m, s, x_tabeli, r.oznaczenia.y, QStringLiteral("OZNACZENIA:"));
    for (std::size_t i = 0; i < legenda.size(); ++i) {
        przejdz_na(r.legenda[i].strona, false);
        rysuj_linie_legendy(m, s, legenda[i], r.legenda[i].y);
    }
    m.restore();
}

} // namespace vireno
