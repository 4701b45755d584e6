/*
 * Writes the printed report of a computed run into a PDF file without a screen. The --parts
 * numbers become the print options' ticks, and the graphic page's length comes from --length or
 * from the last computed length. sprawdz_pdf checks that length before zapisz_pdf prints, and both
 * take it from dlugosc_wydruku, so the text checked is the text printed.
 */
#include "app/calc_pdf.hpp"

#include "app/png.hpp"
#include "files/blad_pliku.hpp"
#include "graphics/druk.hpp"

#include <algorithm>

namespace vireno {

namespace {

// The parts as the print window's ticks; without --parts every part that applies.
OpcjeWydruku opcje(const OpcjePdf& o, PrzedzialDlugosci zakres, double dlugosc) {
    // An empty --parts list selects each number from 1 to 5; otherwise only the listed numbers are
    // ticked, and duplicates change nothing.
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

// The length of the graphic page as the print window prefills it: the last computed one.
std::string dlugosc_wydruku(const OpcjePdf& o, const Obliczenia& run, Separator sep) {
    if (o.dlugosc) return *o.dlugosc;
    const auto domyslny = przedzial_wynikow(run);
    // The upper end of the computed range, written with the run's separator so that na_liczbe can
    // read it back; with no computed range the text is empty.
    return domyslny ? liczba_na_tekst(0, domyslny->do_, sep) : std::string();
}

} // namespace

std::vector<std::string> sprawdz_pdf(const OpcjePdf& o, const Obliczenia& run, Separator sep) {
    // Of the options, only whether part 5 is ticked is passed on to the check.
    return sprawdz_wydruk(false, {}, {}, opcje(o, {}, 0).grafika, dlugosc_wydruku(o, run, sep),
                          run);
}

void zapisz_pdf(const OpcjePdf& o, const Obliczenia& run, PrzedzialDlugosci zakres, int dokladnosc,
                Separator sep) {
    OpcjeWydruku w = opcje(o, zakres, 0);
    // The length is parsed only when the graphic part is printed; otherwise it stays 0.
    if (w.grafika) w.dlugosc = na_liczbe(dlugosc_wydruku(o, run, sep), sep);

    const auto app = aplikacja_bez_ekranu();
    PlikPdf pdf{std::filesystem::path(o.plik)};
    pdf.ustaw_date(o.data);
    bool zapisany = false;
    try {
        pdf.otworz();
        std::string blad;
        const bool wydrukowany = drukuj_raport(
            pdf, {run, dokladnosc, sep, o.nazwa_firmy}, w,
            [&](const QString&, const QString& tekst) { blad = tekst.toStdString(); });
        if (!wydrukowany) throw BladPliku("Nie można zapisać pliku ", o.plik, ": " + blad);
        // False from zamknij means no chosen part wrote anything, which is reported after the try
        // block as none of the parts applying.
        zapisany = pdf.zamknij();
    } catch (const BladZapisuPdf& b) {
        // The PDF writer's own error becomes std::runtime_error carrying komunikat_zapisu_pdf's
        // text.
        throw std::runtime_error(komunikat_zapisu_pdf(b).toStdString());
    }
    if (!zapisany) throw BladPliku("Żadna z wybranych części wydruku nie dotyczy pliku ", o.plik);
}

} // namespace vireno
