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
constexpr int uniesienie_opisu = 8;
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

void rysuj_pasy(QPainter& p, const TabelaInput& input, const UkladPrzekroju& u, bool opisy,
                bool nazwy, Separator sep) {
    const std::vector<PasWarstwy> pasy = pasy_przekroju(input, u.k, u.y0, u.uniesienie_opisu);
    for (std::size_t i = 0; i < input.size(); ++i) {
        const Warstwa& w = input[i];
        const PasWarstwy& pas = pasy[i];
        p.setPen(QPen(kolor_granicy, u.pioro, Qt::SolidLine));
        p.setBrush(kolor_gruntu(kod_gruntu(w.Nazwa)));
        p.drawPolygon(QPolygon({{u.x_lewy, pas.y_gora},
                                {u.x_prawy, pas.y_gora},
                                {u.x_prawy, pas.y_dol},
                                {u.x_lewy, pas.y_dol}}));

        p.setPen(Qt::black);
        if (opisy) {
            pisz(p, u.x_glebokosci, pas.y_dol - u.uniesienie_glebokosci,
                 tekst(liczba_na_tekst(2, wartosc(w.H), sep)));
            pisz(p, u.x_numeru, pas.y_srodek, QString::number(w.Nr));
        }
        if (nazwy) pisz(p, u.x_nazwy, pas.y_srodek, opis_warstwy(w, sep));
    }
}

bool rysuj_przekroj(QPainter& p, const TabelaInput& input, bool etykiety, Separator sep) {
    if (!(skala_pionowa(input, 0) > 0)) return false;

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, szerokosc_obrazu, wysokosc_obrazu);

    p.setFont(czcionka_rysunku());
    UkladPrzekroju u;
    u.k = skala_pionowa(input, margines_gorny);
    u.y0 = margines_gorny;
    u.x_lewy = x_lewy;
    u.x_prawy = x_prawy;
    u.x_glebokosci = x_glebokosci;
    u.uniesienie_glebokosci = uniesienie_glebokosci;
    u.x_numeru = x_numeru;
    u.x_nazwy = x_nazwy;
    u.uniesienie_opisu = uniesienie_opisu;
    p.setPen(Qt::black);
    pisz(p, x_glebokosci, 3, tekst(liczba_na_tekst(2, 0.0, sep)));
    rysuj_pasy(p, input, u, true, etykiety, sep);
    p.restore();
    return true;
}

} // namespace vireno
