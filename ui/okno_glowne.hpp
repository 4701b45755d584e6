#pragma once
// The main window: the project's inputs, the layer table, the calculation and its results.
// Each control's objectName is its defined control name; the controls' texts and the
// project's tables are the only copies of the inputs (every edit is written through to the
// Projekt at once).

#include "engine/obliczenia.hpp"
#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "graphics/wykresy.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"
#include "ui/dialog_zapis_danych.hpp"

#include <QImage>
#include <QLockFile>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QFileSystemWatcher;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QUndoStack;

namespace vireno {

class DialogAutocad;
class DialogEksport;
class DialogFundamentZastepczy;
class DialogPalUzytkownika;
class DialogPodstawa;
class DialogUstawienia;
class DialogWspolczynniki;
class DialogWydruk;
class DialogWynikiSzczegolowe;
class DialogZapisWynikow;
class ModelWarstw;
class ModelWynikow;
class OknoDoboru;
class OknoNiepelneDane;
class SiatkaWarstw;

// Where the window finds its files, and the number format it shows.
// Above results whose inputs have been changed since they were computed, and the answer of
// every command that would publish them.
inline constexpr const char* komunikat_nieaktualnych =
    "Dane zostały zmienione – wykonaj obliczenia ponownie.";

struct Srodowisko {
    QString katalog_zrodlowy; // read-only data: pictures, manuals, szablony/ (Word templates)
    QString katalog_ustawien; // writable data: setup.ini, the coefficient table
    Separator separator = Separator::przecinek;
};

// The locale's decimal separator.
Separator separator_systemu();

// The window opens at its defined size; smaller, down to its minimum, the pages scroll.
inline constexpr QSize rozmiar_okna{1018, 725};
inline constexpr QSize minimalny_rozmiar_okna{720, 440};

class OknoGlowne : public QMainWindow {
  public:
    explicit OknoGlowne(const Srodowisko& s, QWidget* rodzic = nullptr);
    ~OknoGlowne() override;

    // Opens a project file (the command line's argument). False, after showing why, when it
    // cannot be read. What the reader warns of is shown once the project is open.
    bool otworz_projekt(const QString& plik);
    // The file opened once the window has been shown.
    void otworz_po_pokazaniu(const QString& plik) { plik_startowy_ = plik; }

    const Projekt& projekt() const { return projekt_; }
    const Obliczenia* obliczenia() const { return run_.get(); }
    OknoNiepelneDane* okno_niepelne_dane() const { return niepelne_dane_; }
    double wsp_q_t() const { return wsp_q_t_; }
    int dokladnosc() const { return dokladnosc_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct PoleTekstu {
        QLineEdit* pole;
        std::string Projekt::*klucz;
    };
    struct Wybor {
        QButtonGroup* grupa;
        std::optional<int> Projekt::*klucz;
    };
    struct Znacznik {
        QCheckBox* pole;
        bool Projekt::*klucz;
    };

    // Building the window.
    void buduj_menu();
    void buduj_pasek(QWidget* pasek);
    QWidget* buduj_dane();
    QWidget* buduj_obliczenia();
    QWidget* buduj_wyniki();
    QWidget* buduj_strone_rysunku(const char* tytul, const char* obraz, QLabel*& etykieta);
    void polacz_pola();

    // Inputs between the controls and the project.
    void zapisz_kontrolki();
    void pokaz_projekt();
    void rodzaj_zmieniony();
    void pokaz_rodzaj(int rodzaj, int technologia);
    void pojedynczy_czy_grupa();
    void liczba_pali_zmieniona();
    void zakres_przez_znacznik(QCheckBox* znacznik);

    // Layer grid.
    void nowa_warstwa();
    void wstaw_warstwe_przed_biezaca();
    void usun_biezaca_warstwe();
    // After a layer button's edit: the table, and the fill and negative-friction options the
    // edit moved (`strefy`, said in the status bar until the next step of the inputs).
    void warstwy_zmienione(int wiersz, const std::string& strefy);
    QString opis_stref_;
    void tabela_zmieniona(int wiersz);
    void rysuj_profil();

    // Tabs, calculation and results.
    void zakladka_zmieniona(int indeks);
    void otworz_obliczenia();
    void przywroc_wartosci_normowe();
    // The line under the parameter grid while the project's coefficient row differs from the
    // program's table, and its button, which takes the table's row (one undo step).
    void pokaz_roznice_wspolczynnikow();
    void przyjmij_wspolczynniki_tablicy();
    void oblicz_nosnosc();
    // F9 from any page: the "Obliczenia" page (the completeness check and the derivation its
    // opening runs), then the compute command when the data are complete.
    void oblicz_z_klawiatury();
    void pokaz_wyniki();
    void ukryj_wyniki();
    void wiersz_wynikow_zmieniony(int wiersz);
    // A group's comparison lines stand under the verdict: the notes and frames below it move
    // down to make room while they are shown.
    void uloz_wyniki(bool uwagi_grupy);
    void wybierz_dlugosc_na_wykresie(int y);
    void pokaz_wykresy();

    // Undo and redo (okno_glowne_cofanie.cpp): after every change of the inputs a step from
    // the project last recorded to the current one. Opening or starting a project clears them.
    void zapisz_w_historii();
    void przywroc_dane(const Projekt& p);
    void wyczysc_historie();

    // Errors point at their place (okno_glowne_wskazanie.cpp): the input of the first message
    // that names one gets the focus, on its tab, highlighted until it is changed.
    void wskaz_miejsce(const std::vector<MiejsceKomunikatu>& miejsca);
    // The field holding a text that does not convert.
    void wskaz_tekst(const std::string& tekst);
    void pokaz_zakladke_z(QWidget* w);

    // Results and their inputs (okno_glowne_aktualnosc.cpp). Results are current while the
    // inputs equal those of the run: the project, the separator and, unless the project's
    // coefficients are all its own, the coefficient table.
    bool wyniki_aktualne() const;
    // After any change of an input: greys the results and their windows when they no longer
    // match, restores them when the inputs are back to those of the run; records an undo step;
    // the title shows whether there is anything to save.
    void odswiez_aktualnosc();
    // The run for a report, a print, the script or the export; nothing, after saying so,
    // when no results are current.
    const Obliczenia* wyniki_do_raportu();
    // The results rows a saved project carries: none while they are out of date.
    std::vector<WynikDlugosci> wyniki_projektu() const;

    // The window "Dobór pala" (okno_glowne_dobor.cpp), made at its first use; it follows the
    // inputs. A variant it gives becomes the project in one undo step, then is computed.
    void otworz_dobor();
    void przyjmij_wariant(const Projekt& p);
    OknoDoboru* dobor_ = nullptr;

    void buduj_okna_pomocnicze();
    void zapamietaj_okna();
    void otworz_podstawe();
    void otworz_pal_uzytkownika();
    void pokaz_srednice();
    void otworz_ustawienia();
    // The coefficient window at the project's kind and technology. With `potrzebne` (from the
    // refusal of a calculation) those cells are marked, and what is saved becomes the
    // project's row.
    void otworz_wspolczynniki(std::vector<KomorkaTablicy> potrzebne = {},
                              bool uzupelnienie = false);
    void otworz_informacje();
    void otworz_dokument(const char* plik);
    void pokaz_wyniki_szczegolowe();
    void pokaz_fundament_zastepczy();
    void jeszcze_niedostepne();
    void pokaz_blad(const QString& tekst);
    void wczytaj_tablice_wspolczynnikow();
    // A saved table. The project takes its new row when asked to, or when it computed with the
    // table's row until now (it had not parted from the table).
    void zastosuj_tablice(const TablicaWspolczynnikow& t, bool przyjmij_wiersz);

    // File commands and the save prompt (okno_glowne_pliki.cpp).
  public:
    // What a file dialog shows; the dialogs answer the chosen path, empty when cancelled.
    struct DialogPliku {
        QString tytul;
        QString filtr;
        QString katalog;    // the setting DIR
        QString propozycja; // the file a save dialog proposes; empty: none, it opens `katalog`
    };
    // The open and save dialogs; empty: Qt's dialogs. Tests set them.
    std::function<QString(const DialogPliku&)> pytaj_o_plik_do_otwarcia;
    std::function<QString(const DialogPliku&)> pytaj_o_plik_do_zapisu;
    // The question before a save from the dialog replaces an existing file (the name as it
    // will be written, ".vrn" appended); empty: a message box. Tests set it.
    std::function<bool(const QString&)> pytaj_o_zastapienie;
    DialogZapisDanych* dialog_zapis_danych() const { return zapis_danych_; }
    const QString& nazwapliku() const { return nazwapliku_; }

    // Autosave (okno_glowne_autozapis.cpp): every two minutes while there are unsaved changes
    // the project is copied into the configuration folder; a save or a clean end removes the
    // copy, so a copy found at start is what a crash left.
    static constexpr int okres_autozapisu_ms = 2 * 60 * 1000;
    void autozapisz();
    // The question before a copy is recovered; empty: a message box. Tests set it.
    std::function<bool(const QString&)> pytaj_o_odzyskanie;
    const QString& kopia_autozapisu() const { return kopia_; }

    // Windows side by side (okno_glowne_wspolne.cpp). Each window is one run of the program
    // with its own autosave copy. A project file is locked while a window has it open
    // (NAME.lock beside it); another window opens it read-only, saving it only through
    // "Zapisz jako". setup.ini and the coefficient table are shared: each window reads them
    // again when another one saves them.
    // The question before a file another window holds is opened read-only; empty: a message
    // box. Tests set it.
    std::function<bool(const QString&)> pytaj_o_tylko_do_odczytu;
    bool tylko_do_odczytu() const { return tylko_do_odczytu_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    enum class Oczekujace { brak, nowy, otworz, otworz_ostatni, import, zakoncz };
    void polecenie_nowy();
    void polecenie_otworz();
    void polecenie_zapisz();
    void polecenie_zapisz_jako();
    void polecenie_import();
    void polecenie_zakoncz();
    void polecenie_otworz_ostatni(const QString& plik);

    // The recently opened projects in the menu "Plik" (setup.ini, section OSTATNIE).
    void pokaz_ostatnie_pliki();
    void dodaj_do_ostatnich(const QString& plik);
    void usun_z_ostatnich(const QString& plik);
    void otworz_ostatni(const QString& plik);
    QMenu* menu_plik_ = nullptr;
    QAction* koniec_ostatnich_ = nullptr;
    std::vector<QAction*> akcje_ostatnich_;
    QString ostatni_oczekujacy_;
    QString pytaj_o_plik(bool do_zapisu, const DialogPliku& d);
    bool zapisz_projekt_do_pliku(bool zapisz_jako);
    bool czy_zastapic(const QString& plik);
    // Before writing over the file the project came from: when another program has changed it
    // since, its version goes to NAME.bak and the user chooses. The answer: write, write
    // elsewhere, or stop.
    enum class ZmienionyPlik { zapisz, zapisz_jako, anuluj };
    ZmienionyPlik sprawdz_plik_przed_zapisem(const QString& plik);
    // The project read by `wczytaj` from `plik` replaces the one shown; false after showing
    // why it could not be read.
    bool przyjmij_projekt(const QString& plik,
                          const std::function<OdczytProjektu(Projekt&)>& wczytaj);
    void pokaz_ostrzezenia_otwarcia(const std::vector<std::string>& ostrzezenia);
    void wczytaj_projekt_z_dialogu(bool import);
    // Opens a project with the analysis option of the settings; false after showing why not.
    bool wczytaj_plik(const QString& plik);
    void nowy_projekt_okna();
    void sprawdz_zmiany_projektu();
    bool zmiany_wzgledem_pliku();
    // The file's name and, while the project differs from it, an asterisk.
    void odswiez_tytul();
    void uruchom_autozapis();
    bool odzyskaj_autozapis();
    bool odzyskaj_kopie(const QString& kopia);
    // A project file's lock, or none: the file is read-only (another window holds it) or its
    // folder takes no lock at all.
    struct Dostep {
        std::unique_ptr<QLockFile> blokada;
        bool tylko_do_odczytu = false;
        bool wlasny = false; // the lock this window holds already
    };
    enum class Pytanie { zadaj, odmow, bez_pytania };
    // The access to `plik` before it is opened or written; nothing when the user declined
    // (`zadaj`) or, with `odmow`, after saying that another window holds it.
    std::optional<Dostep> dostep_do_pliku(const QString& plik, Pytanie pytanie);
    void przejmij_dostep(Dostep d);
    void zwolnij_plik();
    void obserwuj_pliki_wspolne();
    void obserwuj_pliki();
    void pliki_wspolne_zmienione();
    void odswiez_ustawienia();
    void odswiez_tablice();
    std::unique_ptr<QLockFile> blokada_pliku_;
    bool tylko_do_odczytu_ = false;
    QString kopia_; // this window's autosave copy, locked while the window lives
    std::unique_ptr<QLockFile> blokada_kopii_;
    QFileSystemWatcher* obserwator_ = nullptr;
    std::array<bool, 5> opcje_wydruku_w_ustawieniach_{}; // PRINT_1..5 as last read
    void usun_autozapis_projektu();
    void zamknij_program();
    void zapytaj_o_zapis(Oczekujace akcja);
    void odpowiedz_na_zapis(OdpowiedzZapisu o);
    void wykonaj_oczekujace(Oczekujace akcja);
    QString katalog_z_ustawien();
    void zapisz_katalog(const QString& plik);
    bool dane_zmienione_ = false;
    // The project as the window last created it (start-up, "Nowy"): a never-saved project
    // that still equals it has nothing to lose.
    std::string wzor_nowego_;
    void zapamietaj_nowy_projekt();
    bool nowy_nietkniety() const;
    bool pozwol_zamknac_ = false;
    Oczekujace oczekujace_ = Oczekujace::brak;
    DialogZapisDanych* zapis_danych_ = nullptr;

    // Printing (okno_glowne_druk.cpp). The print window is made at its first use, when it
    // reads the print options of setup.ini.
    void drukuj_wyniki();
    DialogWydruk* okno_wydruku();
    // The settings window's print options, ticked or unticked in the print window directly.
    void ustaw_opcje_wydruku(const std::array<bool, 5>& opcje);
    DialogWydruk* wydruk_ = nullptr;

    // Reports, the AutoCAD script and the companion program (okno_glowne_eksport.cpp).
    void buduj_okna_eksportu();
    void zapisz_wyniki();
    void utworz_profil_gruntowy();
    void zapisz_skrypt_do_pliku();
    void oblicz_sily_przekrojowe();
    std::optional<QString> zapisz_plik_roboczy();
    DialogZapisWynikow* zapis_wynikow_ = nullptr;
    DialogAutocad* autocad_ = nullptr;
    DialogEksport* eksport_ = nullptr;

    Srodowisko srodowisko_;
    Ustawienia ustawienia_;
    Separator sep_;
    int dokladnosc_ = 2;
    double wsp_q_t_ = 0.9;
    int analysis_ = -1;
    QString nazwapliku_;
    // nazwapliku_ as the program last read or wrote it; nothing when it knows no such state
    // (a new project, a copy recovered without it).
    std::optional<StanPliku> stan_pliku_;
    QString plik_startowy_;
    bool pierwsze_pokazanie_ = true;
    bool ladowanie_ = false;

    Projekt projekt_;
    TablicaWspolczynnikow tablica_;
    std::unique_ptr<Obliczenia> run_;
    TablicaWspolczynnikow tablica_przebiegu_;
    bool wyniki_nieaktualne_ = false;
    QLabel* linia_nieaktualnych_ = nullptr;
    std::unique_ptr<Wykresy> wykresy_;
    bool grupa_przebiegu_ = false;
    bool analiza_przebiegu_ = false;

    QUndoStack* historia_ = nullptr;
    Projekt zapamietany_;       // the project as the last step left it
    bool bez_historii_ = false; // restoring a step, or deriving layer parameters

    std::vector<PoleTekstu> pola_;
    std::vector<Wybor> wybory_;
    std::vector<Znacznik> znaczniki_;

    ModelWarstw* model_danych_ = nullptr;
    ModelWarstw* model_parametrow_ = nullptr;
    ModelWynikow* model_wynikow_ = nullptr;
    OknoNiepelneDane* niepelne_dane_ = nullptr;
    DialogPodstawa* podstawa_ = nullptr;
    DialogPalUzytkownika* pal_uzytkownika_ = nullptr;
    DialogUstawienia* okno_ustawien_ = nullptr;
    DialogWspolczynniki* wspolczynniki_ = nullptr;
    DialogWynikiSzczegolowe* wyniki_szczegolowe_ = nullptr;
    DialogFundamentZastepczy* fundament_zastepczy_ = nullptr;

    QTabWidget* notatnik_ = nullptr;
    QTabWidget* strony_ = nullptr;
    SiatkaWarstw* DBGrid = nullptr;
    SiatkaWarstw* DBGrid5 = nullptr;
    QTableView* DBGrid3 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QLabel* Label100 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLabel *etykieta_technologii_ = nullptr, *etykieta_rozmiaru_ = nullptr,
           *jednostka_rozmiaru_ = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QPushButton *przycisk_podstawy_ = nullptr, *przycisk_uzytkownika_ = nullptr;
    QPushButton* przycisk_przywroc_ = nullptr;
    QLabel* roznica_wspolczynnikow_ = nullptr;
    QPushButton* przycisk_przyjmij_ = nullptr;
    // The line about the coefficient row opens a gap under the grid: what stands below it
    // moves down from its place, and the page grows (it scrolls).
    QWidget* strona_obliczen_ = nullptr;
    QGroupBox* ramka_obliczen_ = nullptr;
    std::vector<std::pair<QWidget*, int>> pod_roznica_;
    QButtonGroup *grupa_fundamentu_ = nullptr, *grupa_m_ = nullptr, *grupa_zakresu_ = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    std::vector<QWidget*> pola_grupy_;
    QLabel *wzor_Nt_ = nullptr, *wzor_Ntgr_ = nullptr, *wzor_Nw_ = nullptr, *wzor_Nwgr_ = nullptr;
    QGroupBox *ramka_warunkow_ = nullptr, *ramka_porownania_ = nullptr, *ramka_wynikow_ = nullptr;
    QLabel *werdykt_ = nullptr, *uwaga_ = nullptr, *uwaga2_ = nullptr, *uwaga3_ = nullptr;
    QLabel* wykorzystanie_ = nullptr;
    std::vector<QLabel*> uwagi_grupy_; // under the verdict: compression, tension
    QLabel* ostrzezenia_ = nullptr;    // the run's warnings, in the group's frame
    QWidget* strona_wynikow_ = nullptr;
    // The verdict frame's widgets below the group lines, with their places without them.
    std::vector<std::pair<QWidget*, int>> pod_werdyktem_;
    QImage profil_;
};

} // namespace vireno
