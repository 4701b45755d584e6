/*
 * Draws the soil profile in two passes over the same bands from pasy_przekroju: rysuj_pasy fills
 * one rectangle per table row, then opisz_pasy measures each layer's depth, number and name in the
 * painter's font and hands the widths to rozmiesc_opisy, which places boxes on a MapaNapisow
 * before anything is written. The layout works on rectangles only, and the map is shared state:
 * every box it accepts stays registered, so texts placed earlier win over later ones and over
 * texts a caller draws afterwards on the same map. rysuj_przekroj sets up the picture's
 * UkladPrzekroju and runs both passes inside a save and restore of the painter.
 */
#include "graphics/przekroj.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/geometria.hpp"
#include "model/grunty.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <limits>

namespace vireno {

namespace {

// Picture columns in pixels: the bands span x_lewy to x_prawy, depths start 5 right of the left
// edge, numbers 20 right of it and names 40 further on.
constexpr int x_lewy = 10;
constexpr int x_prawy = szerokosc_obrazu - 10;
constexpr int x_glebokosci = x_lewy + 5;
constexpr int uniesienie_glebokosci = 12;
constexpr int x_numeru = x_lewy + 20;
constexpr int x_nazwy = x_numeru + 40;
constexpr int uniesienie_opisu = 8;
const QColor kolor_granicy(195, 130, 80);

QString tekst(const std::string& t) {
    return QString::fromStdString(t);
}

// A depth, and with a ground level its level in brackets.
QString glebokosc(double z, Separator sep, std::optional<double> rzedna_terenu) {
    std::string t = liczba_na_tekst(2, z, sep);
    // The level is the ground level minus the depth, rounded to 0.01: ground 120.40 and depth 3.25
    // give 117.15 in brackets after the depth.
    if (rzedna_terenu)
        t += " (" + liczba_na_tekst(2, zaokraglij_001(*rzedna_terenu - z), sep) + ")";
    return tekst(t);
}

QString opis_warstwy(const Warstwa& w, Separator sep) {
    // Soils whose grupa_gruntu is 4 or less carry ID, the others IL; the value is written with two
    // decimals.
    const char* wskaznik = grupa_gruntu(w.Nazwa) <= 4 ? ", ID = " : ", IL = ";
    return tekst(w.Nazwa + wskaznik + liczba_na_tekst(2, wartosc(w.IDIL), sep));
}

} // namespace

QColor kolor_gruntu(int kod) {
    static constexpr std::array<std::array<int, 3>, 25> kolory = {{
        {255, 255, 255}, {255, 255, 0},   {255, 220, 185}, {255, 255, 40},  {255, 200, 150},
        {255, 255, 90},  {255, 255, 125}, {255, 255, 165}, {255, 255, 210}, {255, 180, 110},
        {0, 230, 205},   {0, 255, 230},   {140, 255, 180}, {50, 255, 130},  {165, 255, 200},
        {90, 255, 150},  {150, 255, 245}, {45, 255, 230},  {100, 255, 240}, {190, 190, 190},
        {205, 205, 205}, {160, 160, 160}, {170, 170, 170}, {195, 255, 180}, {168, 255, 147},
    }};
    // A code outside 1..25 is swapped for kod_brak_gruntu before indexing; the table is indexed
    // from zero, so code 3 takes entry 2, (255, 220, 185).
    if (kod < 1 || kod > static_cast<int>(kolory.size())) kod = kod_brak_gruntu;
    const auto& c = kolory[static_cast<std::size_t>(kod - 1)];
    return QColor(c[0], c[1], c[2]);
}

void rysuj_pasy(QPainter& p, const TabelaInput& input, const UkladPrzekroju& u) {
    // pasy is read at the same index as input, so one band per table row is expected from
    // pasy_przekroju.
    const std::vector<PasWarstwy> pasy = pasy_przekroju(input, u.k, u.y0, u.uniesienie_opisu);
    // One boundary pen serves all bands; only the brush changes per layer, and each polygon's
    // outline draws its boundaries.
    p.setPen(QPen(kolor_granicy, u.pioro, Qt::SolidLine));
    for (std::size_t i = 0; i < input.size(); ++i) {
        const PasWarstwy& pas = pasy[i];
        p.setBrush(kolor_gruntu(kod_gruntu(input[i].Nazwa)));
        p.drawPolygon(QPolygon({{u.x_lewy, pas.y_gora},
                                {u.x_prawy, pas.y_gora},
                                {u.x_prawy, pas.y_dol},
                                {u.x_lewy, pas.y_dol}}));
    }
}

namespace {

// Shifts of a box `wysokosc` high from `y` that keep it within [od, do_], nearest first.
std::vector<int> przesuniecia_w_pasie(int y, int wysokosc, int od, int do_, int krok) {
    std::vector<int> v;
    // Room to move up before the top passes od, and down before the bottom passes do_; a negative
    // value means the box already sticks out on that side and must move the other way by at least
    // that much.
    const int w_gore = y - od;
    const int w_dol = do_ - wysokosc - y;
    // A box taller than the band has no candidate, so umiesc gets an empty list and places
    // nothing.
    if (w_gore + w_dol < 0) return v;
    // Shifts go out in multiples of krok, upward first: y 100, wysokosc 16, band 90..130 and krok
    // 2 give w_gore 10, w_dol 14 and 0, -2, 2, ..., -10, 10, 12, 14. Room that is not a multiple
    // of krok is never reached exactly.
    for (int d = 0; d <= std::max(w_gore, w_dol); d += krok) {
        if (d <= w_gore && -d <= w_dol) v.push_back(-d);
        if (d > 0 && d <= w_dol && -d <= w_gore) v.push_back(d);
    }
    return v;
}

} // namespace

std::vector<OpisWarstwy> rozmiesc_opisy(std::span<const PasWarstwy> pasy,
                                        std::span<const SzerokosciOpisu> szerokosci, int wysokosc,
                                        const UkladPrzekroju& u, bool obok, MapaNapisow& m) {
    // One entry per band, each empty until placed; szerokosci needs an entry for each band as
    // well.
    std::vector<OpisWarstwy> opisy(pasy.size());
    if (pasy.empty()) return opisy;
    // A bottom depth is tried at its own place, then one text height lower.
    const int o_wiersz[] = {0, wysokosc};
    const auto glebokosc = [&](std::size_t i) {
        const QRect r(u.x_glebokosci, pasy[i].y_dol - u.uniesienie_glebokosci,
                      szerokosci[i].glebokosc, wysokosc);
        opisy[i].glebokosc = m.umiesc(r, o_wiersz);
    };
    // The profile's bottom is the depth every reader looks for.
    glebokosc(pasy.size() - 1);
    // The other depths follow top to bottom, so on a collision the upper boundary's depth keeps
    // its place and the lower one moves down or is dropped.
    for (std::size_t i = 0; i + 1 < pasy.size(); ++i)
        glebokosc(i);

    // At least 1, since a zero step would never advance the loops that build the shifts; a text 16
    // high gives steps of 2.
    const int krok = std::max(1, wysokosc / 8);
    for (std::size_t i = 0; i < pasy.size(); ++i) {
        const PasWarstwy& pas = pasy[i];
        const QRect w_pasie(u.x_numeru, pas.y_srodek, szerokosci[i].opis, wysokosc);
        opisy[i].opis = m.umiesc(
            w_pasie, przesuniecia_w_pasie(pas.y_srodek, wysokosc, pas.y_gora, pas.y_dol, krok));
        // A text placed inside its band is done; without obok a text that did not fit stays left
        // out.
        if (opisy[i].opis || !obok) continue;
        // Within a text height of the band's middle, so that the leader stays short, and
        // within the profile.
        const int srodek = (pas.y_gora + pas.y_dol) / 2;
        const int y = srodek - wysokosc / 2;
        std::vector<int> przesuniecia = przesuniecia_naprzemian(krok, wysokosc);
        // Candidates are kept only while the box stays between the first band's top and the last
        // band's bottom.
        std::erase_if(przesuniecia, [&](int d) {
            return y + d < pasy.front().y_gora || y + d + wysokosc > pasy.back().y_dol;
        });
        const QRect obok_pasa(u.x_obok, y, szerokosci[i].obok, wysokosc);
        opisy[i].opis = m.umiesc(obok_pasa, przesuniecia);
        // True only for a text placed beside its band, which opisz_pasy then writes as one line
        // with a leader.
        opisy[i].obok = opisy[i].opis.has_value();
    }
    return opisy;
}

void opisz_pasy(QPainter& p, const TabelaInput& input, const UkladPrzekroju& u, bool opisy,
                bool nazwy, Separator sep, MapaNapisow& m, std::optional<double> rzedna_terenu) {
    if (!opisy && !nazwy) return;
    p.setPen(Qt::black);
    // The surface depth is registered first as a fixed text, so every movable text keeps clear of
    // it.
    if (opisy) pisz_staly(p, m, u.x_glebokosci, u.y_zera, glebokosc(0.0, sep, rzedna_terenu));

    const QFontMetrics fm = p.fontMetrics();
    struct Teksty {
        QString glebokosc, numer, nazwa;
    };
    std::vector<Teksty> teksty;
    std::vector<SzerokosciOpisu> szerokosci;
    for (const Warstwa& w : input) {
        // The depth text is always built and measured, so its box is laid out even without opisy;
        // only its writing below depends on opisy.
        Teksty t{glebokosc(wartosc(w.H), sep, rzedna_terenu),
                 opisy ? QString::number(w.Nr) : QString(),
                 nazwy ? opis_warstwy(w, sep) : QString()};
        SzerokosciOpisu s;
        s.glebokosc = fm.horizontalAdvance(t.glebokosc);
        // With names the in-band box runs from the number's column to the end of the name: with
        // x_nazwy 40 past x_numeru and a name 120 wide it is 160 wide.
        s.opis = nazwy ? u.x_nazwy - u.x_numeru + fm.horizontalAdvance(t.nazwa)
                       : fm.horizontalAdvance(t.numer);
        s.obok = fm.horizontalAdvance(t.numer + QStringLiteral("  ") + t.nazwa);
        teksty.push_back(t);
        szerokosci.push_back(s);
    }
    const std::vector<PasWarstwy> pasy = pasy_przekroju(input, u.k, u.y0, u.uniesienie_opisu);
    const std::vector<OpisWarstwy> miejsca =
        rozmiesc_opisy(pasy, szerokosci, fm.height(), u, nazwy, m);

    for (std::size_t i = 0; i < miejsca.size(); ++i) {
        const OpisWarstwy& o = miejsca[i];
        const Teksty& t = teksty[i];
        if (opisy && o.glebokosc) pisz(p, o.glebokosc->left(), o.glebokosc->top(), t.glebokosc);
        if (!o.opis) continue;
        if (o.obok) {
            pisz(p, o.opis->left(), o.opis->top(), t.numer + QStringLiteral("  ") + t.nazwa);
            // The leader starts a quarter of odnosnik left of the text and runs odnosnik further
            // left to the band's middle height; odnosnik 12 leaves a 3-pixel gap and spans 12.
            const int x = o.opis->left() - u.odnosnik / 4;
            p.setPen(QPen(Qt::black, u.pioro));
            p.drawLine(x, o.opis->center().y(), x - u.odnosnik,
                       (pasy[i].y_gora + pasy[i].y_dol) / 2);
            // Back to the plain black pen so the following texts are not drawn with the leader's
            // width.
            p.setPen(Qt::black);
            continue;
        }
        // Inside the band the number and the name share the placed box's top, which may be shifted
        // from the band's middle.
        if (opisy) pisz(p, u.x_numeru, o.opis->top(), t.numer);
        if (nazwy) pisz(p, u.x_nazwy, o.opis->top(), t.nazwa);
    }
}

MapaNapisow mapa_przekroju() {
    return MapaNapisow(QRect(0, 0, std::numeric_limits<int>::max() / 2, wysokosc_obrazu));
}

bool rysuj_przekroj(QPainter& p, const TabelaInput& input, bool etykiety, Separator sep,
                    MapaNapisow* napisy, std::optional<double> rzedna_terenu) {
    // Written as not greater than zero so that a NaN scale is refused too; returning before save
    // leaves the picture untouched.
    if (!(skala_pionowa(input, 0) > 0)) return false;

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The whole picture is cleared to white before the bands.
    p.drawRect(0, 0, szerokosc_obrazu, wysokosc_obrazu);

    p.setFont(czcionka_rysunku());
    UkladPrzekroju u;
    u.k = skala_pionowa(input, margines_gorny);
    u.y0 = margines_gorny;
    u.x_lewy = x_lewy;
    u.x_prawy = x_prawy;
    u.x_glebokosci = x_glebokosci;
    u.uniesienie_glebokosci = uniesienie_glebokosci;
    u.y_zera = 3;
    u.x_numeru = x_numeru;
    u.x_nazwy = x_nazwy;
    u.uniesienie_opisu = uniesienie_opisu;
    // Texts beside a band start at the name column.
    u.x_obok = x_nazwy;
    u.odnosnik = 12;
    // With no map from the caller the texts still avoid one another on this local one.
    MapaNapisow wlasna = mapa_przekroju();
    rysuj_pasy(p, input, u);
    opisz_pasy(p, input, u, true, etykiety, sep, napisy ? *napisy : wlasna, rzedna_terenu);
    p.restore();
    return true;
}

} // namespace vireno
