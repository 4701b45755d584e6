// Start-up checks: the writable configuration folder and the messages (the data files are
// found in files/, tested there).

#include "files/dane_programu.hpp"
#include "ui/uruchomienie.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vireno {
namespace {

TEST(Uruchomienie, KatalogDanychTestowMaWszystkiePliki) {
    // The source tree used by the tests must hold every file listed in pliki_danych, and the check
    // expects no missing name back.
    EXPECT_EQ(brakujacy_plik(VIRENO_ZRODLO, pliki_danych), "");
}

TEST(Uruchomienie, UstawieniaKopiowaneRazIKatalogZapisywalny) {
    QTemporaryDir katalog;
    // The folder lies two levels below a fresh temporary directory and does not exist yet, so
    // preparing it must create it.
    const QString ustawienia = QDir(katalog.path()).filePath("konfiguracja/Vireno");
    ASSERT_TRUE(przygotuj_katalog_ustawien(VIRENO_ZRODLO, ustawienia));
    const QString plik = QDir(ustawienia).filePath("setup.ini");
    EXPECT_TRUE(QFileInfo::exists(plik));
    // No chk.tmp may be left in the folder after it is prepared.
    EXPECT_FALSE(QFileInfo::exists(QDir(ustawienia).filePath("chk.tmp")));

    // The user's own settings survive the next start.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is overwritten with other content; the second preparation must leave it byte for
    // byte as written.
    f.write("[USTAWIENIA]\r\nPRECISION=0\r\n");
    f.close();
    ASSERT_TRUE(przygotuj_katalog_ustawien(VIRENO_ZRODLO, ustawienia));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[USTAWIENIA]\r\nPRECISION=0\r\n");
}

TEST(Uruchomienie, KatalogBezPrawaZapisuJestOdrzucany) {
    QTemporaryDir katalog;
    ASSERT_TRUE(przygotuj_katalog_ustawien(VIRENO_ZRODLO, katalog.path()));
    // Only reading and entering the folder are left to the owner.
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The superuser writes anyway: then there is nothing to refuse.
    if (QFile t(QDir(katalog.path()).filePath("proba")); t.open(QIODevice::WriteOnly)) {
        t.remove();
    } else {
        EXPECT_FALSE(przygotuj_katalog_ustawien(VIRENO_ZRODLO, katalog.path()));
    }
    // Write permission is restored so QTemporaryDir can delete the folder.
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Uruchomienie, Komunikaty) {
    const QStringList linie = komunikat_odmowy_dostepu("/home/jan/.config/Vireno").split('\n');
    // The message has 19 lines: a heading, a blank line and, at the end, the given folder indented
    // by three spaces with a trailing slash added.
    ASSERT_EQ(linie.size(), 19);
    EXPECT_EQ(linie.first(), "Odmowa dostępu do katalogu źródłowego.");
    EXPECT_EQ(linie[1], "");
    EXPECT_EQ(linie.last(), "   /home/jan/.config/Vireno/");
}

} // namespace
} // namespace vireno
