#include "graphics/przekroj.hpp"

#include "engine/tabela.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/geometria.hpp"
#include "model/grunty.hpp"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace vireno {

namespace {

constexpr int x_lewy = 10;
constexpr int x_prawy = szerokosc_obrazu - 10;
constexpr int x_glebokosci = x_lewy + 5;
constexpr int uniesienie_glebokosci = 12;
constexpr int x_numeru = x_lewy + 20;
constexpr int x_nazwy = x_numeru + 40;
const QColor kolor_granicy(195, 130, 80);

QString tekst(const std::string& t) {
    return QString::fromStdString(t);
}

QString opis_warstwy(const Warstwa& w, Separator sep) {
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
    if (kod < 1 || kod > static_cast<int>(kolory.size())) kod = kod_brak_gruntu;
    const auto& c = kolory[static_cast<std::size_t>(kod - 1)];
    return QColor(c[0], c[1], c[2]);
}

bool rysuj_przekroj(QPainter& p, const TabelaInput& input, bool etykiety, Separator sep) {
    if (!(skala_pionowa(input, 0) > 0)) return false;

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, szerokosc_obrazu, wysokosc_obrazu);

    p.setFont(czcionka_rysunku());
    const double k = skala_pionowa(input, margines_gorny);
    const std::vector<PasWarstwy> pasy = pasy_przekroju(input, k);
    p.setPen(Qt::black);
    pisz(p, x_glebokosci, 3, tekst(liczba_na_tekst(2, 0.0, sep)));

    for (std::size_t i = 0; i < input.size(); ++i) {
        const Warstwa& w = input[i];
        const PasWarstwy& pas = pasy[i];
        p.setPen(QPen(kolor_granicy, 1, Qt::SolidLine));
        p.setBrush(kolor_gruntu(kod_gruntu(w.Nazwa)));
        p.drawPolygon(QPolygon({{x_lewy, pas.y_gora},
                                {x_prawy, pas.y_gora},
                                {x_prawy, pas.y_dol},
                                {x_lewy, pas.y_dol}}));

        p.setPen(Qt::black);
        pisz(p, x_glebokosci, pas.y_dol - uniesienie_glebokosci,
             tekst(liczba_na_tekst(2, wartosc(w.H), sep)));
        pisz(p, x_numeru, pas.y_srodek, QString::number(w.Nr));
        if (etykiety) pisz(p, x_nazwy, pas.y_srodek, opis_warstwy(w, sep));
    }
    p.restore();
    return true;
}

} // namespace vireno
