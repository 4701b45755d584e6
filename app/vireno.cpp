// vireno: the desktop program. Start-up in its fixed order: the read-only data files (Source/
// beside the program, or the installed share/vireno), a writable configuration folder with
// setup.ini, then the main window, which opens the project named on the command line once it
// is shown. Every start is a window of its own beside those already open: they share the
// settings and keep out of each other's project files (ui/okno_glowne_wspolne.cpp).

#include "files/dane_programu.hpp"
#include "files/wersja.hpp"
#include "graphics/czcionki.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/uruchomienie.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace vireno;
    // A save that reaches the process's file size limit is a failed save, reported and cleaned
    // up, not the end of the program with the user's typing.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(nazwaprogramu);
    ustaw_zastepstwa_czcionek();
    wczytaj_tlumaczenie_qt(app);

    const auto kandydaci = katalogi_danych(katalog_programu());
    const std::filesystem::path dane = znajdz_katalog_danych(kandydaci, pliki_danych);
    if (dane.empty()) {
        std::fprintf(stderr, "%s: %s\n", nazwaprogramu,
                     opis_braku_danych(kandydaci, pliki_danych).c_str());
        return 1;
    }
    const QString zrodlo = QString::fromStdString(dane.string());

    const QString ustawienia = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!przygotuj_katalog_ustawien(zrodlo, ustawienia)) {
        QMessageBox::warning(nullptr, nazwaprogramu, komunikat_odmowy_dostepu(ustawienia));
        return 1;
    }

    OknoGlowne okno({zrodlo, ustawienia, separator_systemu()});
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() > 1) okno.otworz_po_pokazaniu(argumenty.at(1));
    okno.show();
    return app.exec();
}
