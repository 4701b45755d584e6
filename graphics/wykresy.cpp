#include "graphics/wykresy.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/przekroj.hpp"

#include <QPainter>
#include <QPolygon>
#include <string>

namespace vireno {

namespace {

constexpr int W = szerokosc_obrazu;
constexpr int H = wysokosc_obrazu;
constexpr int x_pala = 45;       // left side of the pile drawings
constexpr int x_pala_prawy = 54; // right side: 10 pixels wide
constexpr int x_glebokosci_pala = 60;

const QColor kolor_pala(100, 90, 70);
const QColor wypelnienie_zwienczenia(140, 140, 140);
const QColor wypelnienie_pala(215, 195, 195);
const QColor kolor_osi(160, 90, 0);
const QColor niebieski(0, 0, 255);
const QColor czerwony(255, 0, 0);
const QColor szary(128, 128, 128);

QString tekst(const std::string& t) {
    return QString::fromStdString(t);
}

// A depth or force as the chart writes it.
QString liczba(int miejsca, double x, Separator sep) {
    return tekst(liczba_na_tekst(miejsca, x, sep));
}
// An Output cell as the results grid shows it: empty when not assigned.
QString komorka(const std::optional<double>& x, int miejsca, Separator sep) {
    return x ? liczba(miejsca, *x, sep) : QString();
}

// A rectangle outlined through its corner pixels, both corners included.
void prostokat(QPainter& p, int x1, int y1, int x2, int y2) {
    p.drawPolygon(QPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}));
}

// A 7 x 7 square outline two pixels thick centred on (x, y): pixels x - 3 to x + 3.
void kwadrat(QPainter& p, int x, int y, const QColor& kolor) {
    QPen pioro(kolor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pioro);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x - 2, y - 2, 5, 5));
}

QPen pioro_kropkowane(const QColor& kolor) {
    return QPen(kolor, 1, Qt::DotLine);
}

// What differs between the compression and the tension chart.
struct Wariant {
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

void rysuj_zwienczenie(QPainter& p, int y_top, int y_head) {
    p.setPen(QPen(kolor_pala, 1));
    p.setBrush(wypelnienie_zwienczenia);
    prostokat(p, x_pala, y_top, x_pala_prawy, y_head);
}

void rysuj_wode(QPainter& p, const DaneWykresu& d) {
    const int y_w = y_glebokosci(*d.poziom_wody, d.k);
    p.setPen(pioro_kropkowane(niebieski));
    p.drawLine(10, y_w, W - 10, y_w);
    p.setPen(QPen(niebieski, 1));
    p.setBrush(niebieski);
    p.drawPolygon(QPolygon({{390, y_w}, {384, y_w - 10}, {396, y_w - 10}}));
    pisz(p, W - 70, y_w - 15, liczba(2, *d.poziom_wody, d.sep));
}

void rysuj_osie(QPainter& p, int x0, int y_head) {
    p.setPen(QPen(kolor_osi, 1));
    p.drawLine(x0, y_head, x0, H - 45);
    p.drawLine(x0, H - 45, x0 - 4, H - 53);
    p.drawLine(x0, H - 45, x0 + 4, H - 53);
    p.drawLine(przesuniecie_sil, y_head, W - 30, y_head);
    p.drawLine(W - 30, y_head, W - 38, y_head - 4);
    p.drawLine(W - 30, y_head, W - 38, y_head + 4);
}

void rysuj_podzialki(QPainter& p, const DaneWykresu& d, const Wariant& w, int y_head) {
    const double m = w.sciskanie ? najwieksza_sila_Nt(d.Graph) : najwieksza_sila_Nw(d.Graph);
    for (int v : podzialki(m)) {
        const int x = x_sily(v, w.x0, w.s);
        p.setPen(QPen(kolor_osi, 1));
        p.drawLine(x, y_head - 3, x, y_head + 3);
        p.setPen(Qt::black);
        pisz(p, x_opisu_podzialki(v, w.x0, w.s), y_head - 16, QString::number(v));
    }
}

// The dotted growth curve; a layer boundary of the compression chart steps across to the
// capacity with the base just below it.
void rysuj_krzywa(QPainter& p, const DaneWykresu& d, const Wariant& w) {
    QPolygon krzywa;
    for (const WierszGraph& g : d.Graph) {
        const int y = y_glebokosci(g.Z, d.k);
        krzywa << QPoint(x_sily(sila(g, w.sciskanie), w.x0, w.s), y);
        if (w.sciskanie && wartosc(g.P) == 2)
            krzywa << QPoint(x_sily(wartosc(g.Nt2), w.x0, w.s), y);
    }
    p.setPen(pioro_kropkowane(Qt::black));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(krzywa);

    p.setPen(Qt::black);
    for (const WierszGraph& g : d.Graph) {
        const int y = y_glebokosci(g.Z, d.k);
        const double N = sila(g, w.sciskanie);
        pisz(p, x_sily(N, w.x0, w.s) + 5, y - 14, liczba(d.dokladnosc, N, d.sep));
        if (w.sciskanie && wartosc(g.P) == 2)
            pisz(p, x_sily(wartosc(g.Nt2), w.x0, w.s) + 5, y + 1,
                 liczba(d.dokladnosc, wartosc(g.Nt2), d.sep));
    }
}

void rysuj_znaczniki(QPainter& p, const DaneWykresu& d, const Wariant& w) {
    for (const WierszOutput& o : d.Output) {
        const int x = x_sily(sila(o, w.sciskanie), w.x0, w.s);
        const int y = y_glebokosci(o.Z, d.k);
        const bool czarny = !w.sciskanie || znacznik_czarny(o);
        kwadrat(p, x, y, czarny ? QColor(Qt::black) : czerwony);
        p.setPen(QPen(kolor_osi, 1));
        p.drawLine(w.x0 - 3, y, w.x0 + 3, y);
    }
}

void rysuj_opisy(QPainter& p, const DaneWykresu& d, const Wariant& w, int y_top, int y_head) {
    p.setPen(Qt::black);
    pisz(p, w.x0 - 35, H - 62, QStringLiteral("z [m]"));
    pisz(p, W - 45, y_head - 16, QString::fromUtf8(w.opis_osi));
    pisz(p, x_glebokosci_pala, y_top - 7, liczba(2, zaokraglij_001(d.hz - d.hf), d.sep));
    pisz(p, x_glebokosci_pala, y_head - 7, liczba(2, zaokraglij_001(d.hz), d.sep));
}

void rysuj_legende(QPainter& p) {
    kwadrat(p, 52, 503, Qt::black);
    p.setPen(Qt::black);
    pisz(p, 63, 496, QStringLiteral("nośność rzeczywista pala"));
    p.setPen(pioro_kropkowane(Qt::black));
    p.drawLine(230, 503, 250, 503);
    p.setPen(Qt::black);
    pisz(p, 260, 496, QStringLiteral("przyrost nośności pala"));
}

void rysuj_wykres(QPainter& p, const DaneWykresu& d, const Wariant& w) {
    p.save();
    p.setFont(czcionka_rysunku());
    const int y_head = y_glebokosci(d.hz, d.k);
    const int y_top = y_head - piksel(d.hf * d.k);

    rysuj_zwienczenie(p, y_top, y_head);
    if (d.poziom_wody) rysuj_wode(p, d);
    rysuj_osie(p, w.x0, y_head);
    rysuj_podzialki(p, d, w, y_head);
    rysuj_krzywa(p, d, w);
    rysuj_znaczniki(p, d, w);
    rysuj_opisy(p, d, w, y_top, y_head);
    rysuj_legende(p);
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
                    const WierszOutput& biezacy) {
    p.save();
    const int y_head = y_glebokosci(d.hz, d.k);
    const PolozenieDlugosci pd =
        polozenie_dlugosci(L, d.hz, d.hf, d.k, biezacy.Z, sila(biezacy, w.sciskanie), w.x0, w.s);
    if (pd.wysokosc_pala > 0) {
        p.setPen(QPen(kolor_pala, 1));
        p.setBrush(wypelnienie_pala);
        prostokat(p, x_pala, y_head, x_pala_prawy, y_head + pd.wysokosc_pala - 1);
    }
    p.setPen(QPen(szary, 1));
    p.drawLine(x_pala, pd.y_podstawy, pd.x_konca, pd.y_podstawy);

    p.setFont(czcionka_rysunku());
    p.setPen(Qt::black);
    pisz(p, 66, pd.y_podstawy - 16, liczba(2, L + d.hz - d.hf, d.sep));

    p.setPen(QPen(szary, 1));
    p.drawLine(pd.x_konca, y_head, pd.x_konca, pd.y_konca);

    const int n = d.dokladnosc;
    const Separator s = d.sep;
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
        pisz(p, wynik.x_nazwy, y, QString::fromUtf8(wynik.nazwa));
        if (!wynik.wartosc.isEmpty()) pisz(p, wynik.x_wartosci, y, wynik.wartosc);
    }
    p.restore();
}

Wariant wariant_Nt(const SkalaNt& s) {
    return {true, s.x0, s.sx, "Nt [kN]"};
}
Wariant wariant_Nw(double sw) {
    return {false, przesuniecie_sil, sw, "Nw [kN]"};
}

QImage pusty_obraz(QImage::Format format, QColor kolor) {
    QImage obraz(W, H, format);
    obraz.fill(kolor);
    return obraz;
}

QImage zloz(const QImage& wykres, const QImage& nakladka) {
    QImage obraz = wykres.copy();
    QPainter p(&obraz);
    p.drawImage(0, 0, nakladka);
    return obraz;
}

} // namespace

DaneWykresu dane_wykresu(const Projekt& p, const Obliczenia& o, int dokladnosc, Separator sep) {
    DaneWykresu d;
    d.Graph = std::span<const WierszGraph>(o.Graph.begin(), o.Graph.end());
    d.Output = o.Output.widoczne();
    d.k = skala_pionowa(p.Input, margines_gorny);
    d.hz = na_liczbe(p.PILE_HEAD_Z, sep);
    d.hf = na_liczbe(p.PILE_HEAD_IN_FOUNDATION, sep);
    if (p.GROUND_WATER == 1) d.poziom_wody = na_liczbe(p.GROUND_WATER_Z, sep);
    d.grupa = p.PILE_GROUP == 1;
    d.dokladnosc = dokladnosc;
    d.sep = sep;
    return d;
}

SkalaNt rysuj_wykres_Nt(QPainter& p, const DaneWykresu& d) {
    const SkalaNt s = skala_Nt(d.Graph, przesuniecie_sil);
    rysuj_wykres(p, d, wariant_Nt(s));
    return s;
}

double rysuj_wykres_Nw(QPainter& p, const DaneWykresu& d) {
    const double sw = skala_Nw(d.Graph, przesuniecie_sil);
    rysuj_wykres(p, d, wariant_Nw(sw));
    return sw;
}

void rysuj_nakladke_Nt(QPainter& p, const DaneWykresu& d, const SkalaNt& s, double L,
                       const WierszOutput& biezacy) {
    rysuj_nakladke(p, d, wariant_Nt(s), L, biezacy);
}

void rysuj_nakladke_Nw(QPainter& p, const DaneWykresu& d, double sw, double L,
                       const WierszOutput& biezacy) {
    rysuj_nakladke(p, d, wariant_Nw(sw), L, biezacy);
}

Wykresy::Wykresy(const TabelaInput& input, const DaneWykresu& dane)
    : dane_(dane), wykres_Nt_(pusty_obraz(QImage::Format_RGB32, Qt::white)),
      wykres_Nw_(pusty_obraz(QImage::Format_RGB32, Qt::white)),
      nakladka_Nt_(pusty_obraz(QImage::Format_ARGB32_Premultiplied, Qt::transparent)),
      nakladka_Nw_(pusty_obraz(QImage::Format_ARGB32_Premultiplied, Qt::transparent)) {
    {
        QPainter p(&wykres_Nt_);
        rysuj_przekroj(p, input, false, dane_.sep);
        skala_Nt_ = rysuj_wykres_Nt(p, dane_);
    }
    {
        QPainter p(&wykres_Nw_);
        rysuj_przekroj(p, input, false, dane_.sep);
        skala_Nw_ = rysuj_wykres_Nw(p, dane_);
    }
    if (!dane_.Output.empty()) pokaz_dlugosc(dane_.Output.size() - 1);
}

void Wykresy::pokaz_dlugosc(std::size_t wiersz) {
    if (wiersz >= dane_.Output.size()) return;
    biezacy_ = wiersz;
    const WierszOutput& w = dane_.Output[wiersz];
    const double L = wartosc(w.Lc);
    nakladka_Nt_.fill(Qt::transparent);
    nakladka_Nw_.fill(Qt::transparent);
    {
        QPainter p(&nakladka_Nt_);
        rysuj_nakladke_Nt(p, dane_, skala_Nt_, L, w);
    }
    QPainter p(&nakladka_Nw_);
    rysuj_nakladke_Nw(p, dane_, skala_Nw_, L, w);
}

std::optional<std::size_t> Wykresy::wybierz_dlugosc(int y) {
    if (!(dane_.k > 0)) return std::nullopt;
    const auto wiersz = wiersz_klikniecia(dane_.Output, glebokosc_klikniecia(y, dane_.k));
    if (wiersz) pokaz_dlugosc(*wiersz);
    return wiersz;
}

QImage Wykresy::obraz_Nt() const {
    return zloz(wykres_Nt_, nakladka_Nt_);
}
QImage Wykresy::obraz_Nw() const {
    return zloz(wykres_Nw_, nakladka_Nw_);
}

} // namespace vireno
