#include "app/png.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"
#include "graphics/czcionki.hpp"
#include "graphics/geometria.hpp"
#include "graphics/przekroj.hpp"
#include "graphics/rysunki_wykresu.hpp"
#include "graphics/wykresy.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QHashSeed>
#include <QImage>
#include <QPainter>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vireno {

namespace {

// Encoded in memory, then written whole or not at all by the writer every file goes through;
// the name is passed on as the bytes given.
void zapisz_obraz(const QImage& obraz, const std::string& plik) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "PNG")) throw BladPliku("Nie można zapisać obrazu do pliku ", plik);
    zapisz_atomowo(plik,
                   std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
}

QImage obraz_przekroju(const WejscieObliczen& w, Separator sep) {
    QImage obraz(szerokosc_obrazu, wysokosc_obrazu, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    rysuj_przekroj(p, w.projekt.Input, true, sep, nullptr, w.rzedna_terenu);
    return obraz;
}

// Qt's notes (a missing runtime folder, a font) are no message of the program: the user hears
// from vireno-calc alone, through its messages and exit status.
void bez_komunikatow_qt(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
    if (typ == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
        std::abort();
    }
}

} // namespace

std::unique_ptr<AplikacjaBezEkranu> aplikacja_bez_ekranu() {
    if (QGuiApplication::instance()) return nullptr;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(bez_komunikatow_qt);
    // The PDF writer lists its fonts in the order of a hash table: one fixed seed makes the
    // same printing give the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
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
