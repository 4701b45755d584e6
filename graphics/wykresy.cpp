/*
 * Draws the pile capacity charts for compression (Nt) and tension (Nw) as images of fixed logical
 * size W × H. Each chart is split into a static image and a transparent overlay. The static image
 * holds the cross-section, the axes, the grid, the curve, the markers and the legend. The overlay
 * holds whatever belongs to the selected length: the pile, its base lines, the result values and
 * the base depth. Every text goes through a MapaNapisow: rectangles are reserved first, pisz_staly
 * writes at a fixed place, and pisz_wolny tries the offsets it is given and can place nothing.
 * Wykresy draws both charts once and keeps their finished maps. Each time a length is selected,
 * the overlays start again from copies of those maps, so overlay texts avoid the chart's texts but
 * not those of an earlier selection.
 */
#include "graphics/wykresy.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/przekroj.hpp"
#include "reports/tresc_raportu.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <string>

namespace vireno {

namespace {

// Logical size of every chart image, in pixels before the screen scale.
constexpr int W = szerokosc_obrazu;
constexpr int H = wysokosc_obrazu;
constexpr int x_pala = 45;       // left side of the pile drawings
constexpr int x_pala_prawy = 54; // right side: 10 pixels wide
// x of the head and pile-top depth labels, just right of the pile.
constexpr int x_glebokosci_pala = 60;

// Colours of the pile, the cap fill, the pile fill, the axes and ticks, the water level, a wrong
// verdict, the base lines and the grid.
const QColor kolor_pala(100, 90, 70);
const QColor wypelnienie_zwienczenia(140, 140, 140);
const QColor wypelnienie_pala(215, 195, 195);
const QColor kolor_osi(160, 90, 0);
const QColor niebieski(0, 0, 255);
const QColor czerwony(255, 0, 0);
const QColor szary(128, 128, 128);
const QColor kolor_siatki(170, 170, 170);
// The legend and the result values below the chart.
constexpr int y_legendy = 496;

// Between the pile and the force origin, below the head depths, the selected length's base
// depth moves with the selection: the chart's own texts keep out of it.
QRect kolumna_podstawy(int y_head) {
    // Starts 7 pixels below the head line and ends at the legend band. The chart reserves this
    // column; rysuj_nakladke releases it only in its own map copy before it writes the base depth.
    const int gora = y_head + 7;
    return QRect(x_pala_prawy + 2, gora, przesuniecie_sil - x_pala_prawy - 2, y_legendy - gora);
}

QString tekst(const std::string& t) {
    return QString::fromStdString(t);
}

// A depth or force as the chart writes it.
QString liczba(int miejsca, double x, Separator sep) {
    return tekst(liczba_na_tekst(miejsca, x, sep));
}
// An Output cell as the results grid shows it: empty when not assigned.
QString komorka(const std::optional<double>& x, int miejsca, Separator sep) {
    // The empty text makes rysuj_nakladke write the name alone and skip the value.
    return x ? liczba(miejsca, *x, sep) : QString();
}

// A rectangle outlined through its corner pixels, both corners included.
void prostokat(QPainter& p, int x1, int y1, int x2, int y2) {
    p.drawPolygon(QPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}));
}

QPen pioro_kropkowane(const QColor& kolor, int szerokosc) {
    return QPen(kolor, szerokosc, Qt::DotLine);
}

// The screen's layout: a 7 x 7 marker (pixels x - 3 to x + 3 with its 2-pixel pen).
UkladWykresu uklad_ekranu(double k) {
    // All values are pixels on the W × H image.
    UkladWykresu u;
    u.k = k;
    u.y0 = margines_gorny;
    u.x_lewy = 10;
    u.x_prawy = W - 10;
    u.x_trojkata = 390;
    u.pol_podstawy_trojkata = 6;
    u.wysokosc_trojkata = 10;
    u.x_opisu_wody = W - 70;
    u.uniesienie_opisu_wody = 15;
    u.y_konca_osi_z = H - 45;
    u.x_poczatku_osi_sil = przesuniecie_sil;
    u.x_konca_osi_sil = W - 30;
    u.grot = 8;
    u.pol_grotu = 4;
    u.kreska_pionowa = 3;
    u.kreska_pozioma = 3;
    u.uniesienie_podzialki = 16;
    u.odsuniecie_wartosci = 5;
    u.uniesienie_wartosci = 14;
    u.opuszczenie_wartosci2 = 1;
    u.znacznik_od = 2;
    u.znacznik_bok = 5;
    u.x_opisu_z_od_osi = -35;
    u.y_opisu_z = H - 62;
    u.x_opisu_sily = W - 45;
    u.uniesienie_opisu_sily = 16;
    u.odsuniecie_siatki = 5;
    u.x_konca_wartosci = W;
    return u;
}

// What differs between the compression and the tension chart.
struct Wariant {
    // x0 is the force origin's x in pixels, and s the pixels per kN of the force axis.
    bool sciskanie;
    int x0;
    double s;
    const char* opis_osi;
};

double sila(const WierszGraph& g, bool sciskanie) {
    return wartosc(sciskanie ? g.Nt : g.Nw);
}
double sila(const WierszOutput& w, bool sciskanie) {
    return wartosc(sciskanie ? w.Nt : w.Nw);
}

// The cap spans from the pile top (y_top) down to the head depth (y_head), in pixels.
void rysuj_zwienczenie(QPainter& p, int y_top, int y_head) {
    p.setPen(QPen(kolor_pala, 1));
    p.setBrush(wypelnienie_zwienczenia);
    prostokat(p, x_pala, y_top, x_pala_prawy, y_head);
}

// The cap underside's depth first: with a short length in the cap the pile top's moves up.
void rysuj_glebokosci_glowicy(QPainter& p, const DaneWykresu& d, int y_top, int y_head,
                              MapaNapisow& m) {
    p.setPen(Qt::black);
    const int h = p.fontMetrics().height();
    // The head depth tries its place and then one line lower. The pile-top depth tries its place
    // and then one line higher, so the two move apart when the cap is short.
    const int o_wiersz_nizej[] = {0, h};
    const int o_wiersz_wyzej[] = {0, -h};
    pisz_wolny(p, m, x_glebokosci_pala, y_head - 7, liczba(2, zaokraglij_001(d.hz), d.sep),
               o_wiersz_nizej);
    pisz_wolny(p, m, x_glebokosci_pala, y_top - 7, liczba(2, zaokraglij_001(d.hz - d.hf), d.sep),
               o_wiersz_wyzej);
}

void rysuj_legende(QPainter& p, const UkladWykresu& u, MapaNapisow& m) {
    // The black square sample stands for the real-capacity markers and the dotted line for the
    // curve. Both sit in the legend band that mapa_wykresu reserves.
    rysuj_kwadrat(p, u, 52, 503, Qt::black);
    p.setPen(Qt::black);
    pisz_staly(p, m, 63, y_legendy, QStringLiteral("nośność rzeczywista pala"));
    p.setPen(pioro_kropkowane(Qt::black, 1));
    p.drawLine(230, 503, 250, 503);
    p.setPen(Qt::black);
    pisz_staly(p, m, 260, y_legendy, QStringLiteral("przyrost nośności pala"));
}

void rysuj_wykres(QPainter& p, const DaneWykresu& d, const Wariant& w, MapaNapisow& m) {
    p.save();
    p.setFont(czcionka_rysunku());
    const UkladWykresu u = uklad_ekranu(d.k);
    const int y_head = y_glebokosci(d.hz, d.k);
    // The pile top lies hf × k pixels above the head.
    const int y_top = y_head - piksel(d.hf * d.k);

    // Texts that say the most claim their places first, around the water triangle.
    m.zarezerwuj(kolumna_podstawy(y_head));
    if (d.poziom_wody) m.zarezerwuj(trojkat_wody(u, *d.poziom_wody));
    rysuj_opisy_osi(p, u, QString::fromUtf8(w.opis_osi), w.x0, y_head, m,
                    d.rzedna_terenu.has_value());
    rysuj_legende(p, u, m);
    rysuj_zwienczenie(p, y_top, y_head);
    rysuj_glebokosci_glowicy(p, d, y_top, y_head, m);
    rysuj_siatke(p, u, d.hz, d.spag, w.x0, m, d.rzedna_terenu, d.sep);
    rysuj_osie(p, u, w.x0, y_head);
    rysuj_podzialki(p, u, w.sciskanie ? najwieksza_sila_Nt(d.Graph) : najwieksza_sila_Nw(d.Graph),
                    w.x0, w.s, y_head, m);
    if (d.poziom_wody) rysuj_wode(p, u, *d.poziom_wody, d.sep, m);
    // The markers are reserved before the curve's value labels are placed, so the labels keep
    // clear of every marker. The markers are drawn last and stay on top.
    zarezerwuj_znaczniki(m, u, d.Output, w.sciskanie, w.x0, w.s);
    rysuj_krzywa(p, u, d.Graph, w.sciskanie, w.x0, w.s, d.dokladnosc, d.sep, m);
    // Passing sciskanie as the verdict flag makes wrong lengths red only on the compression chart.
    rysuj_znaczniki(p, u, d.Output, w.sciskanie, w.sciskanie, w.x0, w.s);
    p.restore();
}

// One line of result values below a chart: name and value pairs at fixed columns.
struct Wynik {
    int x_nazwy;
    const char* nazwa;
    int x_wartosci;
    QString wartosc;
};

void rysuj_nakladke(QPainter& p, const DaneWykresu& d, const Wariant& w, double L,
                    const WierszOutput& biezacy, MapaNapisow& m) {
    p.save();
    const int y_head = y_glebokosci(d.hz, d.k);
    const PolozenieDlugosci pd =
        polozenie_dlugosci(L, d.hz, d.hf, d.k, biezacy.Z, sila(biezacy, w.sciskanie), w.x0, w.s);
    if (pd.wysokosc_pala > 0) {
        p.setPen(QPen(kolor_pala, 1));
        p.setBrush(wypelnienie_pala);
        // prostokat includes both corners, so the -1 makes the pile exactly wysokosc_pala pixels
        // tall.
        prostokat(p, x_pala, y_head, x_pala_prawy, y_head + pd.wysokosc_pala - 1);
    }
    p.setPen(QPen(szary, 1));
    // The grey lines mark the base: one across from the pile to the force point, one down the
    // force from the head line to the point.
    p.drawLine(x_pala, pd.y_podstawy, pd.x_konca, pd.y_podstawy);

    p.setPen(QPen(szary, 1));
    p.drawLine(pd.x_konca, y_head, pd.x_konca, pd.y_konca);

    const int n = d.dokladnosc;
    const Separator s = d.sep;
    // The first number is the line's y. Compression gets two lines of values, tension one. Lc has
    // 1 decimal, the forces have the chosen precision, and the group values appear only for a
    // group.
    std::vector<std::pair<int, Wynik>> wyniki = {
        {512, {53, "Lc=", 84, komorka(biezacy.Lc, 1, s)}},
        {512, {122, "m", 122, QString()}},
    };
    if (w.sciskanie) {
        wyniki.push_back({512, {192, "Nt=", 221, komorka(biezacy.Nt, n, s)}});
        if (d.grupa) wyniki.push_back({512, {307, "Ntgr=", 349, komorka(biezacy.Ntgr, n, s)}});
        wyniki.push_back({527, {53, "Np=", 84, komorka(biezacy.Np, n, s)}});
        wyniki.push_back({527, {192, "Ns=", 221, komorka(biezacy.Ns, n, s)}});
        wyniki.push_back({527, {307, "Tn=", 349, komorka(biezacy.Tn, n, s)}});
    } else {
        wyniki.push_back({512, {192, "Nw=", 221, komorka(biezacy.Nw, n, s)}});
        if (d.grupa) wyniki.push_back({512, {307, "Nwgr=", 349, komorka(biezacy.Nwgr, n, s)}});
    }
    p.setFont(czcionka_rysunku(true));
    p.setPen(Qt::black);
    for (const auto& [y, wynik] : wyniki) {
        pisz_staly(p, m, wynik.x_nazwy, y, QString::fromUtf8(wynik.nazwa));
        if (!wynik.wartosc.isEmpty()) pisz_staly(p, m, wynik.x_wartosci, y, wynik.wartosc);
    }

    p.setFont(czcionka_rysunku());
    // Releases the base column only in this overlay's map, so the base depth may use it.
    m.zwolnij(kolumna_podstawy(y_head));
    pisz_glebokosc_poziomu(p, m, 66, pd.y_podstawy - 16, pd.y_podstawy,
                           liczba(2, L + d.hz - d.hf, d.sep));
    p.restore();
}

Wariant wariant_Nt(const SkalaNt& s) {
    // The compression chart takes its origin from its scale, while the tension chart always starts
    // at przesuniecie_sil.
    return {true, s.x0, s.sx, "Nt [kN]"};
}
Wariant wariant_Nw(double sw) {
    return {false, przesuniecie_sil, sw, "Nw [kN]"};
}

QImage pusty_obraz(QImage::Format format, QColor kolor, double skala) {
    // The image has W × skala by H × skala pixels (skala 2 gives 2W × 2H). The pixel ratio keeps
    // every drawing in W × H logical units.
    QImage obraz(piksel(W * skala), piksel(H * skala), format);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(kolor);
    return obraz;
}

QImage zloz(const QImage& wykres, const QImage& nakladka) {
    // Paints the overlay over a copy, so the stored chart image stays as it was.
    QImage obraz = wykres.copy();
    QPainter p(&obraz);
    p.drawImage(0, 0, nakladka);
    return obraz;
}

} // namespace

void rysuj_kwadrat(QPainter& p, const UkladWykresu& u, int x, int y, const QColor& kolor) {
    p.setPen(QPen(kolor, u.znacznika, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The square starts znacznik_od before the point and is znacznik_bok on a side.
    p.drawRect(QRectF(x - u.znacznik_od, y - u.znacznik_od, u.znacznik_bok, u.znacznik_bok));
}

void rysuj_wode(QPainter& p, const UkladWykresu& u, double poziom, Separator sep, MapaNapisow& m) {
    const int y_w = y_glebokosci(poziom, u.k, u.y0);
    p.setPen(pioro_kropkowane(niebieski, u.kropkowane));
    p.drawLine(u.x_lewy, y_w, u.x_prawy, y_w);
    p.setPen(QPen(niebieski, u.cienkie));
    p.setBrush(niebieski);
    // A filled triangle pointing down, with its tip on the water line at x_trojkata.
    p.drawPolygon(QPolygon({{u.x_trojkata, y_w},
                            {u.x_trojkata - u.pol_podstawy_trojkata, y_w - u.wysokosc_trojkata},
                            {u.x_trojkata + u.pol_podstawy_trojkata, y_w - u.wysokosc_trojkata}}));
    m.zarezerwuj(trojkat_wody(u, poziom));
    pisz_glebokosc_poziomu(p, m, u.x_opisu_wody, y_w - u.uniesienie_opisu_wody, y_w,
                           liczba(2, poziom, sep), u.cienkie);
}

QRect trojkat_wody(const UkladWykresu& u, double poziom) {
    const int y_w = y_glebokosci(poziom, u.k, u.y0);
    // The rectangle covers the triangle's pixels inclusively. With the screen's values it is 13
    // wide and 11 tall.
    return QRect(u.x_trojkata - u.pol_podstawy_trojkata, y_w - u.wysokosc_trojkata,
                 2 * u.pol_podstawy_trojkata + 1, u.wysokosc_trojkata + 1);
}

QRect pisz_glebokosc_poziomu(QPainter& p, MapaNapisow& m, int x, int y, int y_linii,
                             const QString& tekst, int pioro_odnosnika) {
    const int h = p.fontMetrics().height();
    // Below the line at the distance the text keeps above it.
    const int pod = 2 * (y_linii - y) - h;
    std::vector<int> przesuniecia = {0};
    // The offsets go 0, then alternately below the line and above it, one line further each time:
    // 0, pod, -h, pod + h, -2h, and so on, 11 places in all.
    for (int i = 0; i < 5; ++i) {
        przesuniecia.push_back(pod + i * h);
        przesuniecia.push_back(-(i + 1) * h);
    }
    if (const auto r = pisz_wolny(p, m, x, y, tekst, przesuniecia)) {
        // A text moved off its place gets a leader line, drawn with the current pen's colour and
        // the leader width given.
        if (r->top() != y) {
            // A short leader from the text's nearer edge back to its line.
            const int x_odnosnika = r->left() + r->width() / 2;
            const int y_krawedzi = r->top() > y_linii ? r->top() : r->top() + r->height();
            const QPen pioro = p.pen();
            p.setPen(QPen(pioro.color(), pioro_odnosnika));
            p.drawLine(x_odnosnika, y_krawedzi, x_odnosnika, y_linii);
            p.setPen(pioro);
        }
        return *r;
    }
    // When no place is free, the text is written at its own place anyway. The rectangle returned
    // is the last text the map holds.
    pisz_staly(p, m, x, y, tekst);
    return m.napisy().back();
}

void rysuj_osie(QPainter& p, const UkladWykresu& u, int x0, int y_head) {
    p.setPen(QPen(kolor_osi, u.cienkie));
    // The depth axis runs down from the head line at x0 with an arrowhead. The force axis runs
    // along the head line with another.
    const int y_k = u.y_konca_osi_z;
    p.drawLine(x0, y_head, x0, y_k);
    p.drawLine(x0, y_k, x0 - u.pol_grotu, y_k - u.grot);
    p.drawLine(x0, y_k, x0 + u.pol_grotu, y_k - u.grot);
    const int x_k = u.x_konca_osi_sil;
    p.drawLine(u.x_poczatku_osi_sil, y_head, x_k, y_head);
    p.drawLine(x_k, y_head, x_k - u.grot, y_head - u.pol_grotu);
    p.drawLine(x_k, y_head, x_k - u.grot, y_head + u.pol_grotu);
}

void rysuj_podzialki(QPainter& p, const UkladWykresu& u, double m, int x0, double s, int y_head,
                     MapaNapisow& napisy) {
    const QFontMetrics fm = p.fontMetrics();
    const QChar zero('0');
    // The widest label is measured as a string of zeros of the tick labels' digit count.
    const int najszerszy = fm.horizontalAdvance(QString(cyfry_podzialki(m), zero));
    // Two labels keep the room pisz_wolny leaves either side, and a pixel for the rounding.
    const long long krok = krok_podzialki(m, s, najszerszy + fm.averageCharWidth() + 2);
    for (const long long v : podzialki(m, krok)) {
        const int x = x_sily(static_cast<double>(v), x0, s);
        p.setPen(QPen(kolor_osi, u.cienkie));
        p.drawLine(x, y_head - u.kreska_pionowa, x, y_head + u.kreska_pionowa);
        p.setPen(Qt::black);
        const QString opis = QString::number(v);
        pisz_wolny(p, napisy, x_opisu_podzialki(v, x0, s, fm.horizontalAdvance(opis)),
                   y_head - u.uniesienie_podzialki, opis);
    }
}

void rysuj_siatke(QPainter& p, const UkladWykresu& u, double hz, double spag, int x0,
                  MapaNapisow& m, std::optional<double> rzedna_terenu, Separator sep) {
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    // Grid lines keep at least two text lines apart. The depths run from hz to spag.
    const int krok = krok_siatki(u.k, 2 * h);
    for (const int z : glebokosci_siatki(hz, spag, krok)) {
        const int y = y_glebokosci(z, u.k, u.y0);
        p.setPen(QPen(kolor_siatki, u.cienkie, Qt::DashLine));
        p.drawLine(x0, y, u.x_konca_osi_sil, y);
        p.setPen(Qt::black);
        QString opis = QString::number(z);
        if (rzedna_terenu)
            opis += " (" + liczba(2, zaokraglij_001(*rzedna_terenu - z), sep) + ")";
        pisz_wolny(p, m, x0 + u.odsuniecie_siatki, y - h, opis);
    }
}

// A layer boundary of the compression chart steps across to the capacity with the base just
// below it.
void rysuj_krzywa(QPainter& p, const UkladWykresu& u, std::span<const WierszGraph> graph,
                  bool sciskanie, int x0, double s, int dokladnosc, Separator sep, MapaNapisow& m) {
    QPolygon krzywa;
    for (const WierszGraph& g : graph) {
        const int y = y_glebokosci(g.Z, u.k, u.y0);
        krzywa << QPoint(x_sily(sila(g, sciskanie), x0, s), y);
        // At P = 2 a second point at the same depth draws the horizontal step to Nt2.
        if (sciskanie && wartosc(g.P) == 2) krzywa << QPoint(x_sily(wartosc(g.Nt2), x0, s), y);
    }
    p.setPen(pioro_kropkowane(Qt::black, u.kropkowane));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(krzywa);

    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    // Right of the point; at the chart's right edge below it on the left, where a curve that
    // runs down to the right never passes; else left out.
    const auto wartosc_punktu = [&](double N, int y_punktu, int y) {
        const QString t = liczba(dokladnosc, N, sep);
        const int x = x_sily(N, x0, s);
        const int w = fm.horizontalAdvance(t);
        const int x_prawy = x + u.odsuniecie_wartosci;
        const int koniec = x_prawy + w;
        // A label that ends within the room is tried right of the point.
        if (koniec <= u.x_konca_wartosci && pisz_wolny(p, m, x_prawy, y, t)) return;
        // A label that would have fitted on the right but was blocked is left out. Only labels too
        // wide for the right side try the left.
        if (koniec + fm.averageCharWidth() <= u.x_konca_wartosci) return;
        const int x_lewy = x - u.odsuniecie_wartosci - w;
        if (x_lewy < u.x_lewy) return;
        // On the left, the label first goes just below the point and then back at the label's own
        // height.
        if (!pisz_wolny(p, m, x_lewy, y_punktu + u.odsuniecie_wartosci, t))
            pisz_wolny(p, m, x_lewy, y, t);
    };
    for (const WierszGraph& g : graph) {
        const int y = y_glebokosci(g.Z, u.k, u.y0);
        // The main value's label is raised above the point, while the Nt2 label is lowered just
        // below it.
        wartosc_punktu(sila(g, sciskanie), y, y - u.uniesienie_wartosci);
        if (sciskanie && wartosc(g.P) == 2)
            wartosc_punktu(wartosc(g.Nt2), y, y + u.opuszczenie_wartosci2);
    }
}

void zarezerwuj_znaczniki(MapaNapisow& m, const UkladWykresu& u,
                          std::span<const WierszOutput> output, bool sciskanie, int x0, double s) {
    // One pen width is added on every side, since the outline reaches beyond the square's
    // geometry.
    const int od = piksel(u.znacznik_od) + u.znacznika;
    const int bok = piksel(u.znacznik_bok) + 2 * u.znacznika;
    for (const WierszOutput& o : output)
        m.zarezerwuj(QRect(x_sily(sila(o, sciskanie), x0, s) - od,
                           y_glebokosci(o.Z, u.k, u.y0) - od, bok, bok));
}

void rysuj_znaczniki(QPainter& p, const UkladWykresu& u, std::span<const WierszOutput> output,
                     bool sciskanie, bool kolory_werdyktu, int x0, double s) {
    for (const WierszOutput& o : output) {
        const int x = x_sily(sila(o, sciskanie), x0, s);
        const int y = y_glebokosci(o.Z, u.k, u.y0);
        // Red only when verdict colours are on and dlugosc_niepoprawna holds for the row.
        const bool czarny = !kolory_werdyktu || !dlugosc_niepoprawna(o);
        rysuj_kwadrat(p, u, x, y, czarny ? QColor(Qt::black) : czerwony);
        p.setPen(QPen(kolor_osi, u.cienkie));
        // Every marker also gets a short tick on the depth axis at its depth.
        p.drawLine(x0 - u.kreska_pozioma, y, x0 + u.kreska_pozioma, y);
    }
}

void rysuj_opisy_osi(QPainter& p, const UkladWykresu& u, const QString& opis_sily, int x0,
                     int y_head, MapaNapisow& m, bool rzedne) {
    p.setPen(Qt::black);
    pisz_staly(p, m, x0 + u.x_opisu_z_od_osi, u.y_opisu_z,
               rzedne ? QStringLiteral("z [m] (m npm)") : QStringLiteral("z [m]"));
    // Whole within the chart's room, and across the force axis when the water triangle is in
    // the way.
    const int x = std::min(u.x_opisu_sily,
                           u.x_konca_wartosci - p.fontMetrics().horizontalAdvance(opis_sily) - 1);
    const int y = y_head - u.uniesienie_opisu_sily;
    // The second place mirrors the caption below the axis, at the distance it keeps above it. When
    // neither place is free, it is written at the first.
    const int przesuniecia[] = {0, 2 * u.uniesienie_opisu_sily - p.fontMetrics().height()};
    if (!pisz_wolny(p, m, x, y, opis_sily, przesuniecia)) pisz_staly(p, m, x, y, opis_sily);
}

DaneWykresu dane_wykresu(const Obliczenia& o, int dokladnosc, Separator sep) {
    const WejscieObliczen& w = wejscie(o);
    DaneWykresu d;
    d.Graph = std::span<const WierszGraph>(o.Graph.begin(), o.Graph.end());
    // Only the visible Output rows are kept; markers, overlays and selection all index into these.
    d.Output = o.Output.widoczne();
    d.k = skala_pionowa(w.projekt.Input, margines_gorny);
    // spag is the bottom of the last layer, or 0 for an empty profile.
    d.spag = w.projekt.Input.empty() ? 0.0 : wartosc(w.projekt.Input.back().H);
    d.hz = w.rzedna_zwienczenia;
    d.hf = w.dlugosc_w_zwienczeniu;
    d.poziom_wody = w.poziom_wody;
    d.rzedna_terenu = w.rzedna_terenu;
    d.grupa = w.projekt.PILE_GROUP == 1;
    d.dokladnosc = dokladnosc;
    d.sep = sep;
    return d;
}

MapaNapisow mapa_wykresu() {
    MapaNapisow m(QRect(0, 0, W, H));
    // The band from y_legendy down is reserved for the legend and the result values, so free texts
    // keep out of it.
    m.zarezerwuj(QRect(0, y_legendy, W, H - y_legendy));
    return m;
}

SkalaNt rysuj_wykres_Nt(QPainter& p, const DaneWykresu& d, MapaNapisow& m) {
    // The scale is returned so the overlays place the selected length with the same origin and
    // scale.
    const SkalaNt s = skala_Nt(d.Graph, przesuniecie_sil);
    rysuj_wykres(p, d, wariant_Nt(s), m);
    return s;
}

double rysuj_wykres_Nw(QPainter& p, const DaneWykresu& d, MapaNapisow& m) {
    const double sw = skala_Nw(d.Graph, przesuniecie_sil);
    rysuj_wykres(p, d, wariant_Nw(sw), m);
    return sw;
}

void rysuj_nakladke_Nt(QPainter& p, const DaneWykresu& d, const SkalaNt& s, double L,
                       const WierszOutput& biezacy, MapaNapisow& m) {
    rysuj_nakladke(p, d, wariant_Nt(s), L, biezacy, m);
}

void rysuj_nakladke_Nw(QPainter& p, const DaneWykresu& d, double sw, double L,
                       const WierszOutput& biezacy, MapaNapisow& m) {
    rysuj_nakladke(p, d, wariant_Nw(sw), L, biezacy, m);
}

Wykresy::Wykresy(const TabelaInput& input, const DaneWykresu& dane, double skala_ekranu)
    : dane_(dane), wykres_Nt_(pusty_obraz(QImage::Format_RGB32, Qt::white, skala_ekranu)),
      wykres_Nw_(pusty_obraz(QImage::Format_RGB32, Qt::white, skala_ekranu)),
      nakladka_Nt_(pusty_obraz(QImage::Format_ARGB32_Premultiplied, Qt::transparent, skala_ekranu)),
      nakladka_Nw_(pusty_obraz(QImage::Format_ARGB32_Premultiplied, Qt::transparent, skala_ekranu)),
      napisy_Nt_(mapa_wykresu()), napisy_Nw_(mapa_wykresu()) {
    {
        QPainter p(&wykres_Nt_);
        // The cross-section is drawn first, with the same map, so the chart's texts avoid its
        // labels.
        rysuj_przekroj(p, input, false, dane_.sep, &napisy_Nt_);
        skala_Nt_ = rysuj_wykres_Nt(p, dane_, napisy_Nt_);
    }
    {
        QPainter p(&wykres_Nw_);
        rysuj_przekroj(p, input, false, dane_.sep, &napisy_Nw_);
        skala_Nw_ = rysuj_wykres_Nw(p, dane_, napisy_Nw_);
    }
    // Copied after both painters have ended, so the overlay maps hold every text of the finished
    // charts.
    napisy_nakladki_Nt_ = napisy_Nt_;
    napisy_nakladki_Nw_ = napisy_Nw_;
    // The last visible length is shown first. With no rows, the overlays stay transparent.
    if (!dane_.Output.empty()) pokaz_dlugosc(dane_.Output.size() - 1);
}

void Wykresy::pokaz_dlugosc(std::size_t wiersz) {
    // An index outside the visible rows is ignored, and the current overlay stays.
    if (wiersz >= dane_.Output.size()) return;
    biezacy_ = wiersz;
    const WierszOutput& w = dane_.Output[wiersz];
    const double L = wartosc(w.Lc);
    nakladka_Nt_.fill(Qt::transparent);
    nakladka_Nw_.fill(Qt::transparent);
    // Each selection starts from the chart's map again, so the previous overlay's texts no longer
    // take up room.
    napisy_nakladki_Nt_ = napisy_Nt_;
    napisy_nakladki_Nw_ = napisy_Nw_;
    {
        QPainter p(&nakladka_Nt_);
        rysuj_nakladke_Nt(p, dane_, skala_Nt_, L, w, napisy_nakladki_Nt_);
    }
    QPainter p(&nakladka_Nw_);
    rysuj_nakladke_Nw(p, dane_, skala_Nw_, L, w, napisy_nakladki_Nw_);
}

std::optional<std::size_t> Wykresy::wybierz_dlugosc(int y) {
    // Without a positive vertical scale, no depth can be read from y.
    if (!(dane_.k > 0)) return std::nullopt;
    // Converts the pixel y to a depth and picks the row at that depth. When a row is found, its
    // overlays are redrawn and the row returned.
    const auto wiersz = wiersz_klikniecia(dane_.Output, glebokosc_klikniecia(y, dane_.k));
    if (wiersz) pokaz_dlugosc(*wiersz);
    return wiersz;
}

QImage Wykresy::obraz_Nt() const {
    // Composed anew on every call from the stored chart and overlay.
    return zloz(wykres_Nt_, nakladka_Nt_);
}
QImage Wykresy::obraz_Nw() const {
    return zloz(wykres_Nw_, nakladka_Nw_);
}

} // namespace vireno
