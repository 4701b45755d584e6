#pragma once
// The PNG options of vireno-calc: the soil profile and both capacity charts of a computed
// project, each as the desktop program shows it (charts with the last length selected),
// rendered without a display; and the Word report's pictures.

#include "app/calc_rysunki.hpp"
#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/rysunek.hpp"

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

namespace vireno {

// Text rendering needs a QGuiApplication; a command-line run never needs a display. Qt keeps
// argc and argv by reference, so they live beside the application.
struct AplikacjaBezEkranu {
    int argc = 1;
    char nazwa[12] = "vireno-calc";
    char* argv[2] = {nazwa, nullptr};
    QGuiApplication app{argc, argv};
};

// An application on the offscreen platform, with the fonts' stand-ins, when none exists yet;
// nothing when one does.
std::unique_ptr<AplikacjaBezEkranu> aplikacja_bez_ekranu();

// Writes the requested pictures; does nothing when none is requested. Throws BladPliku when a
// file cannot be written.
void zapisz_png(const OpcjePng& o, const Obliczenia& run, int dokladnosc, Separator sep);

// The Word report's pictures of the printed graphic page for the total pile length L.
std::vector<Rysunek> rysunki_docx(const Obliczenia& run, double L, int dokladnosc, Separator sep);

} // namespace vireno
