/*
 * Builds the study's curves from the engine's rows and draws them in one chart. krzywa_studium
 * keeps the group capacity of each length that has one, and kolor_krzywej and piora_krzywych give
 * each curve its colour and pen. rysuj_wykres_studium lays the area out from top to bottom: the
 * force captions and ticks, the chart between y_gora and y_dol, the requirement's label, then the
 * legend. Across it runs the depth labels, the soil profile bands and the curves. The legend's
 * layout and the force range are worked out before anything is drawn, because they fix the chart's
 * height and its horizontal scale; the painter is saved on entry and restored on every return.
 */
#include "graphics/wykres_studium.hpp"

#include "graphics/geometria.hpp"
#include "graphics/przekroj.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

namespace vireno {

KrzywaStudium krzywa_studium(const QString& opis, const std::vector<PunktKrzywej>& krzywa,
                             const std::optional<WierszOutput>& znaleziony, bool sciskanie) {
    KrzywaStudium k{opis, {}, std::nullopt};
    // A length whose chosen capacity (Ntgr for compression, Nwgr for tension) holds no value is
    // skipped, so the polyline joins only the lengths that have one.
    for (const PunktKrzywej& w : krzywa)
        if (const Real n = sciskanie ? w.Ntgr : w.Nwgr) k.punkty.emplace_back(w.Z, *n);
    // The found length gets its marker only when its own capacity in that direction holds a value.
    if (znaleziony)
        if (const Real n = sciskanie ? znaleziony->Ntgr : znaleziony->Nwgr)
            k.znaleziona = std::pair(znaleziony->Z, *n);
    return k;
}

QColor kolor_krzywej(std::size_t i) {
    static constexpr std::array<QRgb, 12> kolory{
        0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b,
        0xe377c2, 0x17becf, 0x7f7f7f, 0xbcbd22, 0x393b79, 0x637939,
    };
    // The index wraps modulo 12, so curve 13 (i = 12) gets the first colour again and curve 14 the
    // second.
    return QColor(kolory[i % kolory.size()]);
}

namespace {

// The legend: entries down each column, then across, in as many columns (each as wide as its
// widest entry) as the width allows.
struct UkladLegendy {
    // wiersze is the number of entries in each column; wysokosc is the legend's height in device
    // units, and it is 0 when there is no legend.
    int wiersze = 0, wysokosc = 0;
    std::vector<int> x_kolumn; // left edge of each column, from the legend's left
};

// Length of the pen sample drawn before each entry's text, in device units.
constexpr int dlugosc_probki = 24;

UkladLegendy uklad_legendy(const QFontMetrics& fm, const std::vector<KrzywaStudium>& krzywe,
                           int szerokosc) {
    UkladLegendy u;
    const int n = static_cast<int>(krzywe.size());
    // No curves gives an empty layout; with wiersze at 0 the drawing loop draws no legend.
    if (n == 0) return u;
    const int odstep = fm.height();
    // Tries the most columns first and keeps the first layout that fits. Fewer columns may
    // actually be used than tried: with 5 entries and 4 columns there are 2 rows, so only 3
    // columns are filled.
    for (int kolumny = n; kolumny >= 1; --kolumny) {
        const int wiersze = (n + kolumny - 1) / kolumny;
        std::vector<int> x;
        int razem = 0;
        for (int k = 0; k * wiersze < n; ++k) {
            int najszerszy = 0;
            for (int i = k * wiersze; i < std::min(n, (k + 1) * wiersze); ++i)
                najszerszy = std::max(
                    najszerszy, fm.horizontalAdvance(krzywe[static_cast<std::size_t>(i)].opis));
            x.push_back(razem);
            // Each column takes the sample, half a line of gap, its widest text and a trailing gap
            // of one line height.
            razem += dlugosc_probki + fm.height() / 2 + najszerszy + odstep;
        }
        // The last column's trailing gap is not counted. A single column is accepted even when it
        // is wider than the room.
        if (razem - odstep <= szerokosc || kolumny == 1) {
            u.wiersze = wiersze;
            u.x_kolumn = std::move(x);
            break;
        }
    }
    // Half a line is added under the last row as a margin.
    u.wysokosc = u.wiersze * fm.height() + fm.height() / 2;
    return u;
}

// The pen of each curve, 2 wide. Curves with the same points (technologies alike in that
// direction) would hide one another: the first of such a set is drawn whole, each other one in
// dashes that leave the others' turns visible, so that every colour of the legend shows on the
// line. The dashes are in pen widths: a wider pen (the legend's) keeps them in proportion.
std::vector<QPen> piora_krzywych(const std::vector<KrzywaStudium>& krzywe) {
    std::vector<QPen> piora;
    for (std::size_t i = 0; i < krzywe.size(); ++i) {
        QPen pen(kolor_krzywej(i), 2);
        // ktora counts the earlier curves with the very same points, and ile counts the whole set,
        // the curve itself included.
        std::size_t ktora = 0, ile = 0;
        for (std::size_t j = 0; j < krzywe.size(); ++j)
            if (krzywe[j].punkty == krzywe[i].punkty) {
                if (j < i) ++ktora;
                ++ile;
            }
        if (ktora > 0) {
            constexpr double kreska = 4;
            pen.setCapStyle(Qt::FlatCap);
            // The dashes are measured in pen widths. For a set of 3 alike curves the pattern is
            // dash 4 and gap 8; the second curve starts at offset 8 and the third at offset 4, so
            // their dashes fall in turn over the solid first one.
            pen.setDashPattern({kreska, kreska * static_cast<double>(ile - 1)});
            pen.setDashOffset(kreska * static_cast<double>(ile - ktora));
        }
        piora.push_back(pen);
    }
    return piora;
}

// The forces the chart spans: from the least (0, or a negative capacity where negative skin
// friction outweighs the pile) to the greatest, the requirement among them.
std::pair<double, double> zakres_sil(const std::vector<KrzywaStudium>& krzywe,
                                     std::optional<double> wymagane) {
    // The range always includes zero force and, when given, the requirement, so the requirement's
    // line always lies inside the chart.
    double od = 0, m = wymagane.value_or(0);
    for (const KrzywaStudium& k : krzywe)
        for (const auto& [z, n] : k.punkty) {
            od = std::min(od, n);
            m = std::max(m, n);
        }
    return {od, m};
}

} // namespace

QString opis_osi_sily(bool sciskanie, bool grupa) {
    return QString::fromLatin1(sciskanie ? "Nt" : "Nw") +
           QString::fromLatin1(grupa ? "gr [kN]" : " [kN]");
}

void rysuj_wykres_studium(QPainter& p, const QRect& obszar, const TabelaInput& input,
                          const std::vector<KrzywaStudium>& krzywe, std::optional<double> wymagane,
                          bool sciskanie, bool grupa, Separator sep) {
    p.save();
    p.fillRect(obszar, Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    const int margines = h / 2;
    // The profile's depth is the bottom (H) of the last layer. The negated test below also stops
    // on a missing or NaN depth.
    const double D = input.empty() ? 0 : input.back().H.value_or(0);
    if (!(D > 0)) {
        p.restore();
        return;
    }
    UkladLegendy legenda = uklad_legendy(fm, krzywe, obszar.width() - 2 * margines);
    // Two lines above the chart are kept for the force caption and the tick labels.
    const int y_gora = obszar.top() + 2 * h + margines;
    // Too low for both: the chart without its legend (the table's colours still tell the piles).
    if (obszar.bottom() - legenda.wysokosc - h - margines - y_gora < 4 * h) legenda = {};
    const int y_dol = obszar.bottom() - legenda.wysokosc - h - margines;
    const int szerokosc_glebokosci = fm.horizontalAdvance(QStringLiteral("000"));
    const int x_profilu = obszar.left() + margines + szerokosc_glebokosci + margines / 2;
    // The profile column is at least two lines wide and otherwise a twelfth of the area.
    const int szerokosc_profilu = std::max(2 * h, obszar.width() / 12);
    const int x0 = x_profilu + szerokosc_profilu + margines;
    // Room for a four-digit tick label is left right of the chart's end.
    const int x1 = obszar.right() - margines - fm.horizontalAdvance(QStringLiteral("0000"));
    if (y_dol <= y_gora || x1 <= x0) {
        p.restore();
        return;
    }
    const double k = (y_dol - y_gora) / D;
    const auto [n_min, m] = zakres_sil(krzywe, wymagane);
    // The force scale spans the range plus 5 %. A zero range falls back to 1 so the division
    // cannot fail.
    const double sx = m - n_min > 0 ? (x1 - x0) / ((m - n_min) * 1.05) : 1;
    const auto y = [&](double z) { return y_gora + z * k; };
    const auto x = [&](double n) { return x0 + (n - n_min) * sx; };
    // The depth axis stands at zero force.
    const int x_osi = static_cast<int>(std::lround(x(0)));

    // The profile bands share the chart's vertical scale and top, so each layer lines up with the
    // curves' depths.
    UkladPrzekroju u;
    u.k = k;
    u.y0 = y_gora;
    u.x_lewy = x_profilu;
    u.x_prawy = x_profilu + szerokosc_profilu;
    rysuj_pasy(p, input, u);

    // Depth grid and its labels left of the profile.
    p.setPen(QPen(QColor(210, 210, 210), 1));
    const int krok_z = krok_siatki(k, 2.0 * h);
    std::vector<int> glebokosci = glebokosci_siatki(0, D, krok_z);
    // Zero is put in front so the surface line always gets its label, whatever depths the grid
    // gives.
    glebokosci.insert(glebokosci.begin(), 0);
    for (int z : glebokosci) {
        const int yz = static_cast<int>(std::lround(y(z)));
        p.setPen(QPen(QColor(210, 210, 210), 1));
        p.drawLine(x0, yz, x1, yz);
        p.setPen(Qt::black);
        // Labels are right-aligned against the profile in the space left of it.
        p.drawText(QRect(obszar.left(), yz - h / 2, x_profilu - obszar.left() - margines / 2, h),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(z));
    }

    // Axes: depth down from the surface, force along the top.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x_osi, y_gora, x_osi, y_dol);
    p.drawLine(x0, y_gora, x1, y_gora);
    const long long krok_n =
        krok_podzialki(m, sx, fm.horizontalAdvance(QString::number(static_cast<long long>(m))) + h);
    // Ticks run to the 5 % headroom the scale leaves. Each label's box is 100 lines wide and
    // centred on its tick, so no label is clipped.
    for (long long n : podzialki(m * 1.05, krok_n)) {
        const int xn = static_cast<int>(std::lround(x(static_cast<double>(n))));
        p.drawLine(xn, y_gora - margines / 2, xn, y_gora);
        p.drawText(QRect(xn - 50 * h, y_gora - margines / 2 - h, 100 * h, h), Qt::AlignCenter,
                   QString::number(n));
    }
    p.drawText(QRect(obszar.left() + margines, obszar.top() + margines / 2,
                     obszar.width() - 2 * margines, h),
               Qt::AlignRight | Qt::AlignVCenter, opis_osi_sily(sciskanie, grupa));
    // The depth caption sits top left and the force caption top right, on the same line.
    p.drawText(QRect(obszar.left() + margines, obszar.top() + margines / 2, x0, h),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("z [m]"));

    const std::vector<QPen> piora = piora_krzywych(krzywe);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < krzywe.size(); ++i) {
        const KrzywaStudium& c = krzywe[i];
        QPolygonF linia;
        for (const auto& [z, n] : c.punkty)
            linia << QPointF(x(n), y(z));
        p.setPen(piora[i]);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(linia);
        if (c.znaleziona) {
            p.setBrush(kolor_krzywej(i));
            // The found length is a filled circle of radius 4 in its curve's colour, drawn with
            // the curve's pen.
            p.drawEllipse(QPointF(x(c.znaleziona->second), y(c.znaleziona->first)), 4, 4);
        }
    }
    if (wymagane) {
        const double xw = x(*wymagane);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawLine(QPointF(xw, y_gora), QPointF(xw, y_dol));
        const QString tekst = QString::fromUtf8(sciskanie ? "Nt = " : "Nw = ") +
                              QString::fromStdString(liczba_na_tekst(2, *wymagane, sep)) +
                              QStringLiteral(" kN");
        const int w = fm.horizontalAdvance(tekst);
        // The label goes right of the requirement's line when it ends within the room left right
        // of the chart; otherwise it goes left of it. In both cases it sits just below the chart.
        const int xt = xw + margines + w <= x1 + fm.horizontalAdvance(QStringLiteral("0000"))
                           ? static_cast<int>(xw) + margines / 2
                           : static_cast<int>(xw) - margines / 2 - w;
        p.setPen(Qt::black);
        p.drawText(QRect(xt, y_dol + 2, w, h), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    const int y_legendy = y_dol + h + margines;
    for (std::size_t i = 0; legenda.wiersze > 0 && i < krzywe.size(); ++i) {
        // Entries fill each column downward, then move across: with 2 rows, entry 3 lands in
        // column 1, row 1.
        const int kol = static_cast<int>(i) / legenda.wiersze;
        const int wiersz = static_cast<int>(i) % legenda.wiersze;
        const int xl = obszar.left() + margines + legenda.x_kolumn[static_cast<std::size_t>(kol)];
        const int yl = y_legendy + wiersz * h;
        QPen probka = piora[i];
        // The sample's pen is 3 wide; since dashes are measured in pen widths, its dash pattern
        // keeps the curve's proportions.
        probka.setWidth(3);
        p.setPen(probka);
        p.drawLine(xl, yl + h / 2, xl + dlugosc_probki, yl + h / 2);
        p.setPen(Qt::black);
        const int xt = xl + dlugosc_probki + h / 2;
        p.drawText(QRect(xt, yl, obszar.right() - xt, h), Qt::AlignLeft | Qt::AlignVCenter,
                   krzywe[i].opis);
    }
    p.restore();
}

} // namespace vireno
