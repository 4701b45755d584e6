/*
 * Draws the landscape graphic page and its panels drawn alone, from one run. dane_strony converts
 * the run once into chart data and one vertical geometry (pion_wykresu) that every panel shares,
 * so the cross-section and both charts put a given depth at the same height. drukuj_wykres draws
 * the frame, then the labelled cross-section, a bare cross-section under each chart, both charts
 * and last the formula box; rysuj_panel_wykresu draws one of these without the frame. Every text
 * claims its box in one MapaNapisow per page, so the order of the calls decides which texts keep
 * their places.
 */
#include "graphics/druk_graficzny.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/druk.hpp"
#include "graphics/geometria.hpp"
#include "model/pal.hpp"

#include <QPainter>
#include <QPolygon>

namespace vireno {

namespace {

constexpr double szerokosc_panelu = 8.2;
constexpr double y_powierzchni = 6.0;
constexpr double wysokosc_profilu = 11.5;
constexpr double rozpietosc_sil = 7.2; // the forces' span inside a chart panel
// Absolute places on the sheet, inside the cross-section panel that starts at 1.5 cm: the pile's
// depth labels at 8.1 cm and the pile itself 0.2 cm wide, from 9.0 to 9.2 cm.
constexpr double x_glebokosci_pala = 8.1;
constexpr double x_pala = 9.0;
constexpr double x_pala_prawy = 9.2;

// Pile outline, cap-part fill and pile fill, the red of the result boxes and the grey of the
// chosen-length marker lines.
const QColor kolor_granicy(195, 130, 80);
const QColor wypelnienie_zwienczenia(140, 140, 140);
const QColor wypelnienie_pala(215, 195, 195);
const QColor czerwony(255, 0, 0);
const QColor szary(128, 128, 128);

QString q(const std::string& t) {
    return QString::fromStdString(t);
}

QString liczba(int miejsca, double x, Separator sep) {
    return q(liczba_na_tekst(miejsca, x, sep));
}

// What the page reads, converted once.
struct DaneStrony {
    const Projekt& projekt;
    DaneWykresu wykres;
    PionWykresu pion;
    double L = 0;
    bool rura_otwarta = false;
};

void naglowek_panelu(QPainter& p, const Strona& s, double x0, const char* tekst, MapaNapisow& m) {
    // Bold 9-point Tahoma, centred in the 5.2–5.7 cm strip. The map gets only the text's own box
    // moved to the strip's centre, since mapa_strony already reserves the whole strip.
    p.setFont(tahoma(9, true));
    p.setPen(Qt::black);
    const QRect r = s.prostokat(x0, 5.2, x0 + szerokosc_panelu, 5.7);
    const QString t = QString::fromUtf8(tekst);
    napis(p, s, r, t);
    QRect pudelko = pudelko_napisu(p.fontMetrics(), 0, 0, t);
    pudelko.moveCenter(r.center());
    m.zajmij(pudelko);
}

// A box outlined red with the thin pen, white inside.
void ramka_wynikow(QPainter& p, const Strona& s, double x1, double x2) {
    p.setPen(QPen(czerwony, pioro_cienkie(s)));
    p.setBrush(Qt::white);
    p.drawRect(s.prostokat(x1, 18.1, x2, 18.9));
}

void rysuj_pal(QPainter& p, const Strona& s, const PionWykresu& v) {
    // The cap part from the pile top down to the cap underside in grey, then the pile from the cap
    // underside to the base of the chosen length in the lighter fill, with an outline twice as
    // thick as the thin pen.
    p.setPen(QPen(kolor_granicy, pioro_pala(s)));
    const int x1 = s.x(x_pala);
    const int x2 = s.x(x_pala_prawy);
    p.setBrush(wypelnienie_zwienczenia);
    p.drawPolygon(QPolygon({{x1, v.y_top}, {x2, v.y_top}, {x2, v.y_head}, {x1, v.y_head}}));
    p.setBrush(wypelnienie_pala);
    p.drawPolygon(QPolygon({{x1, v.y_head}, {x2, v.y_head}, {x2, v.y_base}, {x1, v.y_base}}));
}

void rysuj_wzory(QPainter& p, const Strona& s, const DaneStrony& d, MapaNapisow& m) {
    // The box sits under the cross-section panel; wzory_wykresu gives its lines in absolute cm,
    // and they are written with pisz_staly into the map.
    ramka_wynikow(p, s, x_przekroju, x_przekroju + szerokosc_panelu);
    p.setFont(verdana(punkty_wzorow(d.rura_otwarta, d.wykres.grupa)));
    p.setPen(Qt::black);
    for (const LiniaWzoru& w : wzory_wykresu(d.projekt))
        pisz_staly(p, m, s.x(w.x), s.y(w.y), QString::fromUtf8(w.tekst));
}

// The cross-section panel; with labels also the layer texts, the head and base depths and the
// pile of the chosen length.
// The pile's three depths beside it claim their places before the layers' texts: the base of
// the chosen length and the cap underside keep theirs, the pile top moves up when it must.
void glebokosci_pala(QPainter& p, const Strona& s, const DaneStrony& d, MapaNapisow& m) {
    const PionWykresu& v = d.pion;
    const Separator sep = d.wykres.sep;
    const double hz = d.wykres.hz;
    const double hf = d.wykres.hf;
    const int x = s.x(x_glebokosci_pala);
    // Each label is raised 0.15 cm above its level. The offsets passed to pisz_wolny, in heights
    // of the current font, are 0 and one line down for the cap underside, and 0, one and two lines
    // up for the pile top.
    const int uniesienie = s.y(0.15);
    const int h = p.fontMetrics().height();
    const int nizej[] = {0, h};
    const int wyzej[] = {0, -h, -2 * h};
    p.setPen(Qt::black);
    // Example: hz = 1.0, hf = 0.5, L = 10 give the base label at level 10.5, the cap underside
    // label at 1.0 and the top label at 0.5, each with two decimals.
    pisz_glebokosc_poziomu(p, m, x, v.y_base - uniesienie, v.y_base, liczba(2, hz - hf + d.L, sep),
                           pioro_cienkie(s));
    pisz_wolny(p, m, x, v.y_head - uniesienie, liczba(2, hz, sep), nizej);
    pisz_wolny(p, m, x, v.y_top - uniesienie, liczba(2, hz - hf, sep), wyzej);
}

void panel_przekroju(QPainter& p, const Strona& s, const DaneStrony& d, double x0, bool etykiety,
                     MapaNapisow& m) {
    if (etykiety) naglowek_panelu(p, s, x0, "PRZEKRÓJ GEOTECHNICZNY", m);
    p.setFont(verdana(8));
    const PionWykresu& v = d.pion;
    const Separator sep = d.wykres.sep;
    const UkladPrzekroju u = uklad_przekroju(s, v, x0);
    // Every panel gets the layer bands; only the labelled one also gets the heading, water,
    // depths, layer texts and pile. The pile is drawn after the bands, so it covers them.
    rysuj_pasy(p, d.projekt.Input, u);
    if (etykiety) {
        // The water triangle is reserved before any label is placed, so that no text lands on it.
        if (d.wykres.poziom_wody)
            m.zarezerwuj(trojkat_wody(uklad_wykresu(s, v, x0), *d.wykres.poziom_wody));
        glebokosci_pala(p, s, d, m);
        opisz_pasy(p, d.projekt.Input, u, true, true, sep, m, d.wykres.rzedna_terenu);
        rysuj_pal(p, s, v);
    }
    // A chart panel draws its water after its ticks, whose labels come first.
    if (etykiety && d.wykres.poziom_wody)
        rysuj_wode(p, uklad_wykresu(s, v, x0), *d.wykres.poziom_wody, sep, m);
}

// What differs between the two charts.
struct Wariant {
    bool sciskanie;
    double x0;
    const char* naglowek;
    const char* opis_osi;
};
// x0 is the chart's left edge; sciskanie selects the Nt or Nw values, the scale, the largest tick
// value and the contents of the result box.
constexpr Wariant wykres_Nt{true, x_wykresu_Nt, "PRZYROST NOŚNOŚCI NA WCISKANIE Nt", "Nt [kN]"};
constexpr Wariant wykres_Nw{false, x_wykresu_Nw, "PRZYROST NOŚNOŚCI NA WYCIĄGANIE Nw", "Nw [kN]"};

void legenda(QPainter& p, const Strona& s, const UkladWykresu& u, double x0, MapaNapisow& m) {
    // The real-capacity square and two dotted segments 0.003 cm apart, with their 7-point captions
    // at 17.62 cm. All of it lies inside the 17.6–18.1 cm strip that mapa_strony reserves for each
    // chart's legend.
    rysuj_kwadrat(p, u, s.x(x0 + 0.8), s.y(17.8), Qt::black);
    p.setPen(QPen(Qt::black, u.kropkowane, Qt::DotLine));
    for (double y : {17.808, 17.811})
        p.drawLine(s.x(x0 + 4.3), s.y(y), s.x(x0 + 4.8), s.y(y));
    p.setPen(Qt::black);
    p.setFont(tahoma(7));
    pisz_staly(p, m, s.x(x0 + 1.1), s.y(17.62), QStringLiteral("nośność rzeczywista pala"));
    pisz_staly(p, m, s.x(x0 + 5.05), s.y(17.62), QStringLiteral("przyrost nośności pala"));
}

void ramka_dlugosci(QPainter& p, const Strona& s, const DaneStrony& d, const Wariant& w,
                    const WierszOutput* o, MapaNapisow& m) {
    ramka_wynikow(p, s, w.x0, w.x0 + szerokosc_panelu);
    // With no row for the chosen length, the box is left empty.
    if (!o) return;
    p.setFont(tahoma(8));
    p.setPen(Qt::black);
    const Separator sep = d.wykres.sep;
    // Lc has no decimals, while forces use the page's dokladnosc followed by " kN". Compression
    // writes Nt (and Ntgr for a group) on the 18.15 cm row and its parts Np, Ns, Tn on the 18.5 cm
    // row; tension writes only Nw and, for a group, Nwgr.
    const int n = d.wykres.dokladnosc;
    const auto sila = [&](const char* nazwa, const Real& x) {
        return QString::fromUtf8(nazwa) + liczba(n, wartosc(x), sep) + QStringLiteral(" kN");
    };
    const double x0 = w.x0;
    const auto pisz_w_ramce = [&](double x, double y, const QString& t) {
        pisz_staly(p, m, s.x(x0 + x), s.y(y), t);
    };
    pisz_w_ramce(0.5, 18.15, "Lc = " + liczba(0, wartosc(o->Lc), sep) + " m");
    if (w.sciskanie) {
        pisz_w_ramce(3.1, 18.15, sila("Nt = ", o->Nt));
        if (d.wykres.grupa) pisz_w_ramce(5.5, 18.15, sila("Ntgr = ", o->Ntgr));
        pisz_w_ramce(0.5, 18.5, sila("Np = ", o->Np));
        pisz_w_ramce(3.1, 18.5, sila("Ns = ", o->Ns));
        pisz_w_ramce(5.5, 18.5, sila("Tn = ", o->Tn));
    } else {
        pisz_w_ramce(3.1, 18.15, sila("Nw = ", o->Nw));
        if (d.wykres.grupa) pisz_w_ramce(5.5, 18.15, sila("Nwgr = ", o->Nwgr));
    }
}

void panel_wykresu(QPainter& p, const Strona& s, const DaneStrony& d, const Wariant& w,
                   MapaNapisow& m) {
    naglowek_panelu(p, s, w.x0, w.naglowek, m);
    p.setFont(tahoma(8));
    const UkladWykresu u = uklad_wykresu(s, d.pion, w.x0);
    const DaneWykresu& dw = d.wykres;
    // The force axis starts 0.5 cm into the panel. For Nt, skala_Nt_na_szerokosci returns both the
    // origin and the factor over the 7.2 cm span, so a may differ from poczatek; for Nw only the
    // factor is computed and a stays at poczatek.
    const int poczatek = s.x(w.x0 + 0.5);
    int a = poczatek;
    double skala = 1;
    if (w.sciskanie) {
        const SkalaNt sk = skala_Nt_na_szerokosci(dw.Graph, s.x(rozpietosc_sil), poczatek);
        a = sk.x0;
        skala = sk.sx;
    } else {
        skala = skala_Nw_na_szerokosci(dw.Graph, s.x(rozpietosc_sil));
    }
    const int y_head = d.pion.y_head;

    // Texts that say the most claim their places first, around the water triangle.
    if (dw.poziom_wody) m.zarezerwuj(trojkat_wody(u, *dw.poziom_wody));
    rysuj_opisy_osi(p, u, QString::fromUtf8(w.opis_osi), a, y_head, m,
                    dw.rzedna_terenu.has_value());
    p.setPen(Qt::black);
    // The label for the base of the chosen length goes 0.9 cm left of the origin, raised 0.15 cm
    // above the base.
    pisz_glebokosc_poziomu(p, m, a - s.x(0.9), d.pion.y_base - s.y(0.15), d.pion.y_base,
                           liczba(2, dw.hz - dw.hf + d.L, dw.sep), u.cienkie);
    rysuj_siatke(p, u, dw.hz, dw.spag, a, m, dw.rzedna_terenu, dw.sep);
    rysuj_osie(p, u, a, y_head);
    rysuj_podzialki(p, u, w.sciskanie ? najwieksza_sila_Nt(dw.Graph) : najwieksza_sila_Nw(dw.Graph),
                    a, skala, y_head, m);
    if (dw.poziom_wody) rysuj_wode(p, u, *dw.poziom_wody, dw.sep, m);
    // Markers claim their boxes before the curve and its value labels are written, so those labels
    // keep clear of them.
    zarezerwuj_znaczniki(m, u, dw.Output, w.sciskanie, a, skala);
    rysuj_krzywa(p, u, dw.Graph, w.sciskanie, a, skala, dw.dokladnosc, dw.sep, m);
    rysuj_znaczniki(p, u, dw.Output, w.sciskanie, w.sciskanie, a, skala);

    // The chosen length is marked at the computed length it reaches.
    const WierszOutput* o = wiersz_dlugosci(dw.Output, d.L, dw.hz, dw.hf);
    // Thin grey lines run from the force axis across at the row's depth to its Nt or Nw, then up
    // to the cap underside; without a row no lines are drawn.
    if (o) {
        const int y = y_glebokosci(o->Z, u.k, u.y0);
        const int x = x_sily(wartosc(w.sciskanie ? o->Nt : o->Nw), a, skala);
        p.setPen(QPen(szary, u.cienkie));
        p.drawLine(a, y, x, y);
        p.drawLine(x, y, x, y_head);
    }
    legenda(p, s, u, w.x0, m);
    ramka_dlugosci(p, s, d, w, o, m);
}

// The map of the page: texts stay on the sheet and out of the headings, legends and boxes
// that are written after the drawings.
MapaNapisow mapa_strony(const Strona& s) {
    // The map covers the whole sheet in device units. All three panels reserve their heading strip
    // (5.2–5.7 cm) and result box (18.1–18.9 cm); only the two charts reserve the legend strip
    // (17.6–18.1 cm).
    MapaNapisow m(QRect(0, 0, piksel(s.szerokosc()), piksel(s.wysokosc())));
    for (double x0 : {x_przekroju, x_wykresu_Nt, x_wykresu_Nw}) {
        m.zarezerwuj(s.prostokat(x0, 5.2, x0 + szerokosc_panelu, 5.7));
        m.zarezerwuj(s.prostokat(x0, 18.1, x0 + szerokosc_panelu, 18.9));
    }
    for (double x0 : {x_wykresu_Nt, x_wykresu_Nw})
        m.zarezerwuj(s.prostokat(x0, 17.6, x0 + szerokosc_panelu, 18.1));
    return m;
}

DaneStrony dane_strony(const Strona& s, const Obliczenia& o, double L, int dokladnosc,
                       Separator sep) {
    const Projekt& p = wejscie(o).projekt;
    // pion is left empty here and filled next, because it needs the hz and hf that dane_wykresu
    // has just produced.
    DaneStrony dane{p, dane_wykresu(o, dokladnosc, sep), {}, L, p.PILE_TYPE == pal_rura_otwarta};
    dane.pion = pion_wykresu(s, p.Input, dane.wykres.hz, dane.wykres.hf, L);
    return dane;
}

} // namespace

PionWykresu pion_wykresu(const Strona& s, const TabelaInput& input, double hz, double hf,
                         double L) {
    PionWykresu v;
    // D is the H of the last Input row. With no rows or a non-positive depth, k becomes 0, which
    // drukuj_wykres and rysuj_panel_wykresu treat as a profile with no depth. Example: D = 23 m
    // and s.y(11.5) = 1150 give k = 50 units per metre.
    const double D = input.empty() ? 0.0 : wartosc(input.back().H);
    v.k = D > 0 ? s.y(wysokosc_profilu) / D : 0.0;
    v.y0 = s.y(y_powierzchni);
    v.y_top = y_glebokosci(hz - hf, v.k, v.y0);
    v.y_head = y_glebokosci(hz, v.k, v.y0);
    v.y_base = y_glebokosci(hz - hf + L, v.k, v.y0);
    return v;
}

int pioro_cienkie(const Strona& s) {
    // The thin, pile and marker pens are 1/1500, 2/1500 and 2.2/1500 of the page height before
    // piksel; for example, a height of 3000 gives 2, 4 and 4.4.
    return piksel(s.wysokosc() / 1500);
}
int pioro_pala(const Strona& s) {
    return piksel(2 * s.wysokosc() / 1500);
}
int pioro_znacznika(const Strona& s) {
    return piksel(2.2 * s.wysokosc() / 1500);
}

UkladPrzekroju uklad_przekroju(const Strona& s, const PionWykresu& v, double x0) {
    // Positions are s.x or s.y of offsets in cm from the panel's left edge x0; the scale and
    // surface are copied from the shared vertical geometry.
    UkladPrzekroju u;
    u.k = v.k;
    u.y0 = v.y0;
    u.x_lewy = s.x(x0);
    u.x_prawy = s.x(x0 + szerokosc_panelu);
    u.pioro = pioro_cienkie(s);
    u.x_glebokosci = s.x(x0 + 0.15);
    u.uniesienie_glebokosci = s.y(0.35);
    u.x_numeru = s.x(x0 + 1.1);
    u.x_nazwy = s.x(x0 + 1.7);
    u.uniesienie_opisu = s.y(0.15);
    u.y_zera = s.y(6.05);
    u.x_obok = s.x(x0 + 1.7);
    u.odnosnik = s.x(0.3);
    return u;
}

UkladWykresu uklad_wykresu(const Strona& s, const PionWykresu& v, double x0) {
    UkladWykresu u;
    u.k = v.k;
    u.y0 = v.y0;
    u.cienkie = pioro_cienkie(s);
    u.kropkowane = pioro_cienkie(s);
    u.znacznika = pioro_znacznika(s);
    u.x_lewy = s.x(x0);
    u.x_prawy = s.x(x0 + szerokosc_panelu);
    u.x_trojkata = s.x(x0 + 7.2);
    u.pol_podstawy_trojkata = s.x(0.15);
    u.wysokosc_trojkata = s.y(0.25);
    u.x_opisu_wody = s.x(x0 + 6.2);
    u.uniesienie_opisu_wody = s.y(0.35);
    // The depth axis ends at 17.5 cm, just above the legend strip at 17.6 cm.
    u.y_konca_osi_z = s.y(17.5);
    u.x_poczatku_osi_sil = s.x(x0 + 0.5);
    u.x_konca_osi_sil = s.x(x0 + szerokosc_panelu);
    u.grot = s.x(0.3);
    u.pol_grotu = s.y(0.15);
    u.kreska_pionowa = s.y(0.06);
    u.kreska_pozioma = s.x(0.06);
    u.uniesienie_podzialki = s.y(0.38);
    u.odsuniecie_wartosci = s.x(0.2);
    u.uniesienie_wartosci = s.y(0.35);
    u.opuszczenie_wartosci2 = 0;
    u.znacznik_od = s.x(0.065);
    // The marker's side is twice its offset.
    u.znacznik_bok = 2 * u.znacznik_od;
    u.x_opisu_z_od_osi = s.wciecie(0.2);
    u.y_opisu_z = s.y(17.1);
    u.x_opisu_sily = s.x(x0 + 7.2);
    u.uniesienie_opisu_sily = -s.y(0.1);
    u.odsuniecie_siatki = s.x(0.1);
    // Half of the gap to the next panel.
    u.x_konca_wartosci = s.x(x0 + szerokosc_panelu + 0.5);
    return u;
}

std::vector<LiniaWzoru> wzory_wykresu(const Projekt& p) {
    // The open-ended pipe's longer formulas start further left.
    const bool rura = p.PILE_TYPE == pal_rura_otwarta;
    // Places are absolute on the sheet. The box starts at 1.5 cm, so the compression line starts
    // 0.2 cm in for a pipe and 0.4 cm in otherwise, and tension starts at 6.7 cm. A group's two
    // lines go on the second row at 18.5 cm.
    const double x_Nt = rura ? 1.7 : 1.9;
    const double x_Nw = 6.7;
    const WzoryWydruku w = wzory_wydruku(p);
    std::vector<LiniaWzoru> linie = {{w.Nt, x_Nt, 18.15}, {w.Nw, x_Nw, 18.15}};
    if (p.PILE_GROUP == 1) {
        linie.push_back({w.Ntgr, x_Nt, 18.5});
        linie.push_back({w.Nwgr, x_Nw, 18.5});
    }
    return linie;
}

// The group's lines, with the sign condition of Tn, are the longest: a smaller type keeps
// them clear of the Nw column within the box.
int punkty_wzorow(bool rura_otwarta, bool grupa) {
    // 8 points for a single pile and 7 for a single open-ended pipe; 6 for a group and 5 for a
    // group of open-ended pipes.
    if (!grupa) return rura_otwarta ? 7 : 8;
    return rura_otwarta ? 5 : 6;
}

const WierszOutput* wiersz_dlugosci(std::span<const WierszOutput> output, double L, double hz,
                                    double hf) {
    // Both the target and each Z are rounded to 0.01 before comparing, and the first row in the
    // span's order wins. Example: L = 12, hz = 1.2, hf = 0.3 give 12.9; with rows at 12.5 and
    // 13.0, the 13.0 row is returned.
    const double z = zaokraglij_001(L + hz - hf);
    for (const WierszOutput& w : output)
        if (zaokraglij_001(w.Z) >= z) return &w;
    return nullptr;
}

void drukuj_wykres(Drukarka& d, const Obliczenia& o, double L, int dokladnosc, Separator sep,
                   MapaNapisow* napisy) {
    const Strona s = d.strona();
    const Projekt& p = wejscie(o).projekt;
    const DaneStrony dane = dane_strony(s, o, L, dokladnosc, sep);

    // When the caller gives a map, the fresh page map is copied into it and the drawing goes
    // there, so the caller gets back every box the page claimed.
    MapaNapisow wlasna = mapa_strony(s);
    MapaNapisow& mapa = napisy ? *napisy : wlasna;
    if (napisy) *napisy = wlasna;
    QPainter& m = d.malarz();
    m.save();
    // The frame takes d.opis_strony(), which on the numbering printer carries this page's number.
    rysuj_rame_pozioma(m, s, podtytul_wykresu(), q(p.FILE_TITLE), d.opis_strony());
    // With no profile depth, only the frame and the formula box are drawn. The bare cross-sections
    // come before the charts, so each chart is drawn over its bands.
    if (dane.pion.k > 0) {
        panel_przekroju(m, s, dane, x_przekroju, true, mapa);
        panel_przekroju(m, s, dane, x_wykresu_Nt, false, mapa);
        panel_przekroju(m, s, dane, x_wykresu_Nw, false, mapa);
        panel_wykresu(m, s, dane, wykres_Nt, mapa);
        panel_wykresu(m, s, dane, wykres_Nw, mapa);
    }
    // One formula box serves the three panels: they all place it at the same spot.
    rysuj_wzory(m, s, dane, mapa);
    m.restore();
}

double x_panelu(PanelWykresu panel) {
    // Any value other than Nt or Nw, przekroj included, gives the cross-section's edge.
    switch (panel) {
    case PanelWykresu::Nt:
        return x_wykresu_Nt;
    case PanelWykresu::Nw:
        return x_wykresu_Nw;
    case PanelWykresu::przekroj:
        break;
    }
    return x_przekroju;
}

bool rysuj_panel_wykresu(QPainter& m, const Strona& s, const Obliczenia& o, double L,
                         int dokladnosc, Separator sep, PanelWykresu panel) {
    const DaneStrony dane = dane_strony(s, o, L, dokladnosc, sep);
    // The check comes before save(), so a false return leaves the painter untouched. Each call
    // starts a fresh map, so panels drawn alone do not share claimed boxes.
    if (dane.pion.k <= 0) return false;
    MapaNapisow mapa = mapa_strony(s);
    m.save();
    switch (panel) {
    case PanelWykresu::przekroj:
        panel_przekroju(m, s, dane, x_przekroju, true, mapa);
        rysuj_wzory(m, s, dane, mapa);
        break;
    case PanelWykresu::Nt:
        panel_przekroju(m, s, dane, x_wykresu_Nt, false, mapa);
        panel_wykresu(m, s, dane, wykres_Nt, mapa);
        break;
    case PanelWykresu::Nw:
        panel_przekroju(m, s, dane, x_wykresu_Nw, false, mapa);
        panel_wykresu(m, s, dane, wykres_Nw, mapa);
        break;
    }
    m.restore();
    return true;
}

} // namespace vireno
