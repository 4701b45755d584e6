#include "graphics/rysunki_wykresu.hpp"

#include "graphics/druk_graficzny.hpp"
#include "graphics/strona_wydruku.hpp"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <stdexcept>

namespace vireno {

namespace {

constexpr double cm_na_cal = 2.54;

// The part of the landscape sheet a picture shows (cm): the headings start at 5.2 and the
// boxes end at 18.9. A value written beside the largest force, or the base depth left of a
// chart's axis, runs past the panel's 8.2 cm; the next panel starts 9.2 cm on.
constexpr double gora = 5.1;
constexpr double dol = 19.0;
constexpr double przed_panelem = 0.5;
constexpr double do_nastepnego = 9.2;

// The panel's heading, for readers that cannot see the picture.
const char* opis(PanelWykresu panel) {
    switch (panel) {
    case PanelWykresu::Nt:
        return "Przyrost nośności na wciskanie Nt";
    case PanelWykresu::Nw:
        return "Przyrost nośności na wyciąganie Nw";
    case PanelWykresu::przekroj:
        break;
    }
    return "Przekrój geotechniczny";
}

std::string png(const QImage& obraz) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "PNG")) throw std::runtime_error("Nie można zapisać rysunku PNG.");
    return bajty.toStdString();
}

} // namespace

std::vector<Rysunek> rysunki_wykresu(const Obliczenia& o, double L, int dokladnosc, Separator sep) {
    const double na_cm = rozdzielczosc_rysunkow / cm_na_cal;
    const Strona s(29.7 * na_cm, 21.0 * na_cm, Orientacja::pozioma);
    std::vector<Rysunek> rysunki;
    for (PanelWykresu panel : {PanelWykresu::przekroj, PanelWykresu::Nt, PanelWykresu::Nw}) {
        const double x0 = x_panelu(panel);
        const QRect obszar = s.prostokat(x0 - przed_panelem, gora, x0 + do_nastepnego, dol);
        QImage obraz(obszar.size(), QImage::Format_RGB32);
        // Fonts are given in points: the picture's resolution sizes them.
        const int na_metr = qRound(rozdzielczosc_rysunkow / cm_na_cal * 100);
        obraz.setDotsPerMeterX(na_metr);
        obraz.setDotsPerMeterY(na_metr);
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-obszar.topLeft());
        if (!rysuj_panel_wykresu(p, s, o, L, dokladnosc, sep, panel)) return {};
        p.end();
        rysunki.push_back({png(obraz), obraz.width() / na_cm, obraz.height() / na_cm, opis(panel)});
    }
    return rysunki;
}

} // namespace vireno
