#include "app/calc_pdf.hpp"

#include "app/png.hpp"
#include "files/blad_pliku.hpp"
#include "graphics/druk.hpp"

#include <algorithm>

namespace vireno {

namespace {

// The parts as the print window's ticks; without --parts every part that applies.
OpcjeWydruku opcje(const OpcjePdf& o, PrzedzialDlugosci zakres, double dlugosc) {
    const auto wybrana = [&](int n) {
        return o.czesci.empty() || std::find(o.czesci.begin(), o.czesci.end(), n) != o.czesci.end();
    };
    OpcjeWydruku w;
    w.tekst = wybrana(1);
    w.porownanie = wybrana(2);
    w.parametry_pala = wybrana(3);
    w.parametry_fundamentu = wybrana(4);
    w.grafika = wybrana(5);
    w.zakres = zakres;
    w.dlugosc = dlugosc;
    return w;
}

} // namespace

std::vector<std::string> zapisz_pdf(const OpcjePdf& o, const Projekt& p, const Obliczenia& run,
                                    PrzedzialDlugosci zakres, int dokladnosc, Separator sep) {
    const auto domyslny = przedzial_wynikow(run);
    const std::string dlugosc =
        o.dlugosc ? *o.dlugosc
                  : (domyslny ? liczba_na_tekst(0, domyslny->do_, sep) : std::string());
    OpcjeWydruku w = opcje(o, zakres, 0);
    auto komunikaty = sprawdz_wydruk(false, {}, {}, w.grafika, dlugosc, run);
    if (!komunikaty.empty()) return komunikaty;
    if (w.grafika) w.dlugosc = na_liczbe(dlugosc, sep);

    const auto app = aplikacja_bez_ekranu();
    PlikPdf pdf(QString::fromStdString(o.plik));
    std::string blad;
    const bool wydrukowany =
        drukuj_raport(pdf, {p, run, dokladnosc, sep}, w,
                      [&](const QString&, const QString& tekst) { blad = tekst.toStdString(); });
    if (!wydrukowany) throw BladPliku("Nie można zapisać pliku ", o.plik, ": " + blad);
    bool zapisany = false;
    try {
        zapisany = pdf.zamknij();
    } catch (const BladDrukarki&) {
        throw BladPliku("Nie można zapisać pliku ", o.plik);
    }
    if (!zapisany) throw BladPliku("Żadna z wybranych części wydruku nie dotyczy pliku ", o.plik);
    return {};
}

} // namespace vireno
