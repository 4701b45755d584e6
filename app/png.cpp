#include "app/png.hpp"

#include "files/blad_pliku.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/geometria.hpp"
#include "graphics/przekroj.hpp"
#include "graphics/rysunki_wykresu.hpp"
#include "graphics/wykresy.hpp"
#include "graphics/zapis_pliku.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <memory>

namespace vireno {

namespace {

// A picture is written whole or not at all.
void zapisz_obraz(const QImage& obraz, const std::string& plik) {
    QSaveFile f(QString::fromStdString(plik));
    if (!f.open(QIODevice::WriteOnly))
        throw BladPliku("Nie można zapisać pliku ", plik,
                        " (" + f.errorString().toStdString() + ")");
    const bool zapisany = obraz.save(&f, "PNG");
    if (!zapisany) f.cancelWriting();
    const QString powod = zakoncz_zapis(f);
    if (!zapisany || !powod.isEmpty())
        throw BladPliku("Nie można zapisać pliku ", plik,
                        powod.isEmpty() ? std::string() : " (" + powod.toStdString() + ")");
}

QImage obraz_przekroju(const WejscieObliczen& w, Separator sep) {
    QImage obraz(szerokosc_obrazu, wysokosc_obrazu, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    rysuj_przekroj(p, w.projekt.Input, true, sep, nullptr, w.rzedna_terenu);
    return obraz;
}

} // namespace

std::unique_ptr<AplikacjaBezEkranu> aplikacja_bez_ekranu() {
    if (QGuiApplication::instance()) return nullptr;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto aplikacja = std::make_unique<AplikacjaBezEkranu>();
    ustaw_zastepstwa_czcionek();
    return aplikacja;
}

void zapisz_png(const OpcjePng& o, const Obliczenia& run, int dokladnosc, Separator sep) {
    const Projekt& p = wejscie(run).projekt;
    if (o.profil.empty() && o.nt.empty() && o.nw.empty()) return;
    const auto app = aplikacja_bez_ekranu();

    if (!o.profil.empty()) zapisz_obraz(obraz_przekroju(wejscie(run), sep), o.profil);
    if (o.nt.empty() && o.nw.empty()) return;
    const Wykresy wykresy(p.Input, dane_wykresu(run, dokladnosc, sep));
    if (!o.nt.empty()) zapisz_obraz(wykresy.obraz_Nt(), o.nt);
    if (!o.nw.empty()) zapisz_obraz(wykresy.obraz_Nw(), o.nw);
}

std::vector<Rysunek> rysunki_docx(const Obliczenia& run, double L, int dokladnosc, Separator sep) {
    const auto app = aplikacja_bez_ekranu();
    return rysunki_wykresu(run, L, dokladnosc, sep);
}

} // namespace vireno
