// vireno: the desktop program. Start-up in its fixed order: the data files of Source, one
// instance only, a writable configuration folder with setup.ini, then the main window, which
// opens the project named on the command line once it is shown.

#include "files/wersja.hpp"
#include "graphics/czcionki.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/uruchomienie.hpp"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace vireno;
    QApplication app(argc, argv);
    QApplication::setApplicationName(nazwaprogramu);
    ustaw_zastepstwa_czcionek();

    const QString katalog_programu = QCoreApplication::applicationDirPath();
    const QString zrodlo = znajdz_katalog_zrodlowy(
        {QDir(katalog_programu).filePath("Source"), QStringLiteral(VIRENO_ZRODLO)});
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "%s: brak plików danych w katalogu Source\n", nazwaprogramu);
        return 1;
    }

    QString katalog_blokady = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (katalog_blokady.isEmpty()) katalog_blokady = QDir::tempPath();
    QLockFile blokada(QDir(katalog_blokady).filePath(QString(nazwaprogramu) + ".lock"));
    if (!blokada.tryLock(0)) {
        QMessageBox::information(nullptr, nazwaprogramu, komunikat_drugiej_instancji());
        return 1;
    }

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
