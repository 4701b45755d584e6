// The main window's behaviour: inputs written through to the project, the choices that
// typing selects, the layer table, the tabs, the calculation and the results.

#include "engine/etapy.hpp"
#include "files/blad_pliku.hpp"
#include "files/data_obliczen.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "files/projekt_plik.hpp"
#include "files/wersja.hpp"
#include "graphics/druk.hpp"
#include "graphics/przekroj.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/walidacja.hpp"
#include "ui/dialog_fundament_zastepczy.hpp"
#include "ui/dialog_pal_uzytkownika.hpp"
#include "ui/dialog_podstawa.hpp"
#include "ui/dialog_wyniki_szczegolowe.hpp"
#include "ui/model_warstw.hpp"
#include "ui/model_wynikow.hpp"
#include "ui/niepelne_dane.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/siatka_warstw.hpp"
#include "ui/warstwy.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace vireno {

namespace {

// The notebook page indices in order; these must match the order in which the pages are added.
enum Zakladka { zakladka_dane = 0, zakladka_obliczenia = 1, zakladka_wyniki = 2 };
// The page indices of strony_.
enum Strona { strona_podloze = 0, strona_wciskany = 1, strona_wyciagany = 2 };

// Sets a choice; no value leaves every option of the group off.
void pokaz_wybor(QButtonGroup* g, std::optional<int> wartosc) {
    // A value with a button checks it, and the exclusive group unchecks the rest. An exclusive
    // QButtonGroup does not let its checked button be unchecked, so exclusivity is lifted while
    // every button is cleared and then restored.
    if (wartosc && g->button(*wartosc)) {
        g->button(*wartosc)->setChecked(true);
        return;
    }
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}

// QButtonGroup reports -1 when no button is checked; that becomes nullopt, so the project stores
// "no choice" rather than -1.
std::optional<int> wybor(const QButtonGroup* g) {
    const int id = g->checkedId();
    return id == -1 ? std::nullopt : std::optional<int>(id);
}

QString tekst(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

} // namespace

// Runs only on the first show. The zero-delay timer lets the window appear before recovery or
// opening, either of which may show dialogs. The start file is opened only when no autosave was
// recovered, and it joins the recent list only if it opened.
void OknoGlowne::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!pierwsze_pokazanie_) return;
    pierwsze_pokazanie_ = false;
    strony_->setCurrentIndex(strona_podloze);
    // A copy a crash left comes first: the file named on the command line would replace it.
    QTimer::singleShot(0, this, [this] {
        if (!odzyskaj_autozapis() && !plik_startowy_.isEmpty() && otworz_projekt(plik_startowy_))
            dodaj_do_ostatnich(plik_startowy_);
    });
    activateWindow();
}

// The lock is taken before reading, so that a file another window holds is asked about
// before anything changes here; this window's previous file is released once the new one is in.
bool OknoGlowne::otworz_projekt(const QString& plik) {
    // Pytanie::zadaj asks the user when another window holds the file's lock. A refusal returns
    // false before anything is read. przejmij_dostep runs only after a successful read, so a
    // failed read keeps this window's current lock and file.
    std::optional<Dostep> d = dostep_do_pliku(plik, Pytanie::zadaj);
    if (!d) return false;
    const bool wczytany = przyjmij_projekt(plik, [&](Projekt& p) {
        return wczytaj_projekt(plik.toStdString(), p, wsp_q_t_, analysis_, sep_);
    });
    if (wczytany) przejmij_dostep(std::move(*d));
    return wczytany;
}

// Reads into a fresh Projekt. Only BladPliku and BladKonwersji are caught here: they are reported
// and leave everything as it was, while other exceptions propagate. On success the order matters:
// the project, name and state come first, then the old results are hidden, the controls, dialogs
// and profile are refreshed, the history is cleared, and the warnings are shown last, over the
// updated window.
bool OknoGlowne::przyjmij_projekt(const QString& plik,
                                  const std::function<OdczytProjektu(Projekt&)>& wczytaj) {
    // A file that fails to load changes nothing: neither the project, nor the file it is
    // bound to (a Save would overwrite the file with the half read), nor the title.
    Projekt wczytany;
    OdczytProjektu odczyt;
    try {
        odczyt = wczytaj(wczytany);
    } catch (const BladPliku& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        return false;
    } catch (const BladKonwersji& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        return false;
    }
    projekt_ = std::move(wczytany);
    nazwapliku_ = plik;
    stan_pliku_ = odczyt.stan;
    odswiez_tytul();
    ukryj_wyniki();
    pokaz_projekt();
    podstawa_->pokaz_projekt();
    pal_uzytkownika_->pokaz_projekt();
    rysuj_profil();
    notatnik_->setCurrentIndex(zakladka_dane);
    wyczysc_historie();
    pokaz_ostrzezenia_otwarcia(odczyt.ostrzezenia);
    return true;
}

// One box for all of them; a long list keeps the first few in sight and the whole under
// "Pokaż szczegóły...".
void OknoGlowne::pokaz_ostrzezenia_otwarcia(const std::vector<std::string>& ostrzezenia) {
    // With 12 warnings the box shows the first 8, separated by blank lines, plus a line giving the
    // total of 12, and all 12 go into the details. With 8 or fewer, all of them are in the text
    // and there are no details.
    if (ostrzezenia.empty()) return;
    constexpr std::size_t widoczne = 8;
    QStringList wszystkie, pierwsze;
    for (const std::string& o : ostrzezenia)
        wszystkie << QString::fromStdString(o);
    pierwsze = wszystkie.mid(0, static_cast<int>(widoczne));
    QString tekst = pierwsze.join("\n\n");
    if (ostrzezenia.size() > widoczne)
        tekst += QString("\n\n… Ostrzeżeń razem: %1; wszystkie pod przyciskiem „Pokaż "
                         "szczegóły...”.")
                     .arg(ostrzezenia.size());
    QMessageBox m(QMessageBox::Warning, QString::fromUtf8(nazwaprogramu), tekst, QMessageBox::Ok,
                  this);
    if (ostrzezenia.size() > widoczne) m.setDetailedText(wszystkie.join("\n\n"));
    m.exec();
}

// Inputs -------------------------------------------------------------------------------

void OknoGlowne::zapisz_kontrolki() {
    // While pokaz_projekt fills the controls, their change signals land here; returning keeps
    // half-filled controls from being written into the project.
    if (ladowanie_) return;
    for (const PoleTekstu& p : pola_)
        projekt_.*p.klucz = p.pole->text().toStdString();
    for (const Wybor& w : wybory_)
        projekt_.*w.klucz = wybor(w.grupa);
    for (const Znacznik& z : znaczniki_)
        projekt_.*z.klucz = z.pole->isChecked();
    // No selection (index -1) is passed to rodzaj_z_indeksu as nullopt. An empty or unselected
    // technology list stores 0; otherwise the item's data code is stored, not its index.
    const int rodzaj = rodzaj_z_indeksu(ComboBox1->currentIndex() < 0
                                            ? std::nullopt
                                            : std::optional<int>(ComboBox1->currentIndex()));
    const int technologia = ComboBox2->currentIndex() < 0 ? 0 : ComboBox2->currentData().toInt();
    // Another pile computes with its own row of the program's table.
    const bool inny_pal = rodzaj != projekt_.PILE_TYPE || technologia != projekt_.PILE_TECHNOLOGY;
    projekt_.PILE_TYPE = rodzaj;
    projekt_.PILE_TECHNOLOGY = technologia;
    // Only a change of kind or technology replaces the project's coefficient row, so edits
    // elsewhere keep the row the project already has.
    if (inny_pal) przyjmij_wiersz_tablicy(projekt_, tablica_);
    odswiez_aktualnosc();
}

void OknoGlowne::pokaz_projekt() {
    // ladowanie_ silences the controls' handlers while they are filled. The flag is cleared before
    // the dependent controls are updated and zapisz_kontrolki writes the shown state back. For
    // example, a stored choice with no matching button shows as unchecked and is then stored as
    // nullopt.
    ladowanie_ = true;
    for (const PoleTekstu& p : pola_)
        p.pole->setText(QString::fromStdString(projekt_.*p.klucz));
    for (const Wybor& w : wybory_)
        pokaz_wybor(w.grupa, projekt_.*w.klucz);
    for (const Znacznik& z : znaczniki_)
        z.pole->setChecked(projekt_.*z.klucz);
    const auto indeks = indeks_z_rodzaju(projekt_.PILE_TYPE);
    // A kind with no list entry leaves ComboBox1 with no selection.
    ComboBox1->setCurrentIndex(indeks ? *indeks : -1);
    pokaz_rodzaj(projekt_.PILE_TYPE, projekt_.PILE_TECHNOLOGY);
    ladowanie_ = false;
    pojedynczy_czy_grupa();
    pokaz_srednice();
    model_danych_->odswiez();
    model_parametrow_->odswiez();
    zapisz_kontrolki();
}

void OknoGlowne::rodzaj_zmieniony() {
    // Kind 0 is ignored. For any other kind the technology list is rebuilt with technology 0
    // requested; if 0 is not offered, nothing is selected and zapisz_kontrolki stores 0.
    if (ladowanie_) return;
    const int indeks = ComboBox1->currentIndex();
    const int rodzaj = rodzaj_z_indeksu(indeks < 0 ? std::nullopt : std::optional<int>(indeks));
    if (rodzaj == 0) return; // with no kind nothing changes
    ladowanie_ = true;
    pokaz_rodzaj(rodzaj, 0);
    ladowanie_ = false;
    zapisz_kontrolki();
}

// The technology list of the kind (selecting `technologia` when offered) and the controls
// that follow the kind.
void OknoGlowne::pokaz_rodzaj(int rodzaj, int technologia) {
    ComboBox2->clear();
    for (int kod : lista_technologii(rodzaj))
        ComboBox2->addItem(tekst(tekst_technologii(kod)), kod);
    // findData returns -1 when the technology is not offered, so the list then has no current
    // item. For kind 0 the list is filled, but the return below leaves the other controls'
    // visibility unchanged.
    ComboBox2->setCurrentIndex(ComboBox2->findData(technologia));
    if (rodzaj == 0) return;
    const bool z_technologia = ComboBox2->count() > 0;
    ComboBox2->setVisible(z_technologia);
    etykieta_technologii_->setVisible(z_technologia);
    // A user pile hides the size field, its label, its unit and the base button, and shows the
    // user-pile button instead.
    const bool uzytkownika = rodzaj == pal_uzytkownika;
    for (QWidget* w : std::initializer_list<QWidget*>{etykieta_rozmiaru_, Edit15,
                                                      jednostka_rozmiaru_, przycisk_podstawy_})
        w->setVisible(!uzytkownika);
    przycisk_uzytkownika_->setVisible(uzytkownika);
    etykieta_rozmiaru_->setText(uzytkownika                    ? "Średnica / szerokość boku pala"
                                : rodzaj == pal_prefabrykowany ? "Szerokość boku pala"
                                                               : "Średnica pala");
}

void OknoGlowne::pojedynczy_czy_grupa() {
    // Button id 1 means a group and id 0 a single pile. Any other state leaves the labels, columns
    // and group fields as they are.
    const bool grupa = grupa_fundamentu_->checkedId() == 1;
    const bool pojedynczy = grupa_fundamentu_->checkedId() == 0;
    if (!grupa && !pojedynczy) return;
    CheckBox1->setText(grupa ? "Wymagana nośność pala w grupie na wciskanie Ntgr"
                             : "Wymagana nośność pala pojedynczego na wciskanie Nt");
    CheckBox2->setText(grupa ? "Wymagana nośność pala w grupie na wyciąganie Nwgr"
                             : "Wymagana nośność pala pojedynczego na wyciąganie Nw");
    // The Ntgr and Nwgr result columns, and the fields in pola_grupy_, apply only to a group.
    DBGrid3->setColumnHidden(kol_Ntgr, !grupa);
    DBGrid3->setColumnHidden(kol_Nwgr, !grupa);
    for (QWidget* w : pola_grupy_)
        w->setEnabled(grupa);
}

// After each key the foundation choice follows the count of piles.
void OknoGlowne::liczba_pali_zmieniona() {
    // From the typed text: "" gives no choice, "1" gives 1 and "2" gives 2. Anything else, such as
    // "5", "0", "-3" or "abc", gives 3.
    if (ladowanie_) return;
    const QString t = Edit14->text();
    bool liczba_ok = false;
    const int n = t.toInt(&liczba_ok);
    if (t.isEmpty())
        pokaz_wybor(grupa_m_, std::nullopt);
    else if (liczba_ok && n == 1)
        pokaz_wybor(grupa_m_, 1);
    else if (liczba_ok && n == 2)
        pokaz_wybor(grupa_m_, 2);
    else
        pokaz_wybor(grupa_m_, 3);
    zapisz_kontrolki();
}

void OknoGlowne::zakres_przez_znacznik(QCheckBox* znacznik) {
    // Checking a box sets range 3. Unchecking it clears the range only when both CheckBox1 and
    // CheckBox2 are off; while the other is still on, the range stays.
    if (znacznik->isChecked())
        pokaz_wybor(grupa_zakresu_, 3);
    else if (!CheckBox1->isChecked() && !CheckBox2->isChecked())
        pokaz_wybor(grupa_zakresu_, std::nullopt);
    zapisz_kontrolki();
}

// Layer table ------------------------------------------------------------------------------

void OknoGlowne::tabela_zmieniona(int wiersz) {
    // Both models are refreshed because the parameter table follows the layers. The current column
    // is kept, falling back to 0 when there is no current index (column -1).
    model_danych_->odswiez();
    model_parametrow_->odswiez();
    const int kolumna = std::max(DBGrid->currentIndex().column(), 0);
    DBGrid->setCurrentIndex(model_danych_->index(wiersz, kolumna));
    rysuj_profil();
}

void OknoGlowne::nowa_warstwa() {
    // Commits an open cell editor first, so its value is in projekt_.Input before the vector
    // changes.
    DBGrid->zatwierdz_edycje();
    dodaj_warstwe(projekt_.Input, wsp_q_t_);
    const int kolumna = DBGrid->currentIndex().column();
    // The new layer is the last row. The cursor lands on it in the column it had, or in column 0
    // if there was none.
    tabela_zmieniona(static_cast<int>(projekt_.Input.size()) - 1);
    DBGrid->setCurrentIndex(
        model_danych_->index(static_cast<int>(projekt_.Input.size()) - 1, std::max(kolumna, 0)));
    DBGrid->setFocus();
}

void OknoGlowne::wstaw_warstwe_przed_biezaca() {
    DBGrid->zatwierdz_edycje();
    // With no current row (-1) the new layer goes in before row 0. przesun_strefy is given wiersz
    // + 1.
    const int wiersz = std::max(DBGrid->currentIndex().row(), 0);
    wstaw_warstwe(projekt_.Input, static_cast<std::size_t>(wiersz), wsp_q_t_);
    warstwy_zmienione(wiersz, przesun_strefy(projekt_, EdycjaWarstw::wstawienie, wiersz + 1, sep_));
    strony_->setCurrentIndex(strona_podloze);
}

void OknoGlowne::usun_biezaca_warstwe() {
    DBGrid->zatwierdz_edycje();
    const int wiersz = std::max(DBGrid->currentIndex().row(), 0);
    // When usun_warstwe refuses, neither the layers nor the zones change. Otherwise the cursor is
    // clamped to the new last row: deleting index 4 of 5 rows leaves 4 rows and current row 3.
    if (usun_warstwe(projekt_.Input, static_cast<std::size_t>(wiersz))) {
        const std::string strefy =
            przesun_strefy(projekt_, EdycjaWarstw::usuniecie, wiersz + 1, sep_);
        warstwy_zmienione(std::min(wiersz, static_cast<int>(projekt_.Input.size()) - 1), strefy);
    }
    strony_->setCurrentIndex(strona_podloze);
}

// The zone options are shown without a step of their own: the table's refresh records the
// layer edit and the counts it moved as one step, which the message then describes.
void OknoGlowne::warstwy_zmienione(int wiersz, const std::string& strefy) {
    if (!strefy.empty()) {
        // Only the two zone-count fields and the two zone choices are refilled. ladowanie_ keeps
        // their change signals from running zapisz_kontrolki in the middle of the refill.
        ladowanie_ = true;
        for (const PoleTekstu& p : pola_)
            if (p.klucz == &Projekt::RECENT_SOIL_LAYER_NO ||
                p.klucz == &Projekt::NEGATIVE_FRICTION_NO)
                p.pole->setText(QString::fromStdString(projekt_.*p.klucz));
        for (const Wybor& w : wybory_)
            if (w.klucz == &Projekt::RECENT_SOIL_LAYER || w.klucz == &Projekt::NEGATIVE_FRICTION)
                pokaz_wybor(w.grupa, projekt_.*w.klucz);
        ladowanie_ = false;
    }
    tabela_zmieniona(wiersz);
    if (strefy.empty()) return;
    // opis_stref_ keeps the message text after it has been shown in the status bar.
    opis_stref_ = QString::fromStdString(strefy);
    statusBar()->showMessage(opis_stref_);
}

void OknoGlowne::rysuj_profil() {
    // Drawn at the screen's own resolution, so that it stays sharp when the desktop is scaled.
    const qreal skala = Image1->devicePixelRatioF();
    // The image is sized in device pixels. A 400×300 label at a ratio of 1.5 gives a 600×450
    // image, which the painter still addresses in 400×300 logical units.
    QImage obraz(Image1->size() * skala, QImage::Format_RGB32);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(Qt::white);
    // The ground level as typed: a text that is no number yet draws depths only.
    std::optional<double> teren;
    if (!projekt_.GROUND_LEVEL.empty()) try {
            teren = na_liczbe(projekt_.GROUND_LEVEL, sep_);
        } catch (const BladKonwersji&) {
        }
    {
        QPainter p(&obraz);
        // When drawing fails and a profile already exists, the old profile stays on screen. On the
        // first failure the blank white image is kept instead.
        if (!rysuj_przekroj(p, projekt_.Input, true, sep_, nullptr, teren) && !profil_.isNull())
            return;
    }
    profil_ = obraz;
    Image1->setPixmap(QPixmap::fromImage(profil_));
}

// Tabs ----------------------------------------------------------------------------------------

void OknoGlowne::zakladka_zmieniona(int indeks) {
    // The data tab puts the cursor on the first cell, the calculation tab re-derives the
    // parameters, and the results tab focuses the results grid only while it is shown.
    switch (indeks) {
    case zakladka_dane:
        DBGrid->setCurrentIndex(model_danych_->index(0, 0));
        break;
    case zakladka_obliczenia:
        otworz_obliczenia();
        break;
    case zakladka_wyniki:
        if (DBGrid3->isVisible()) DBGrid3->setFocus();
        break;
    }
}

// The completeness check, then the derivation of the layer parameters.
void OknoGlowne::otworz_obliczenia() {
    DBGrid->zatwierdz_edycje();
    const std::vector<std::string> braki = sprawdz_kompletnosc(projekt_);
    const bool kompletne = braki.empty();
    // pokaz_roznice_wspolczynnikow reads DBGrid5's visibility, so it must run after this line. An
    // incomplete project hides both the parameter grid and the difference line.
    DBGrid5->setVisible(kompletne);
    pokaz_roznice_wspolczynnikow();
    if (!kompletne) {
        przycisk_przywroc_->hide();
        Label100->setText(
            QString::fromStdString(polacz_komunikaty_kompletnosci(braki)).replace('\r', '\n'));
        return;
    }
    Label100->setText("Parametry gruntu i pala");
    // The derivation is no step of the user's: undo returns to what the user last changed.
    bez_historii_ = true;
    try {
        // A conversion error is reported, but the flow goes on: the model is refreshed and
        // bez_historii_ is cleared either way.
        wyprowadz_parametry(projekt_, tablica_, sep_);
    } catch (const BladKonwersji& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
    }
    model_parametrow_->odswiez();
    bez_historii_ = false;
    // The derived project becomes the baseline. The restore button appears only when the layers
    // hold changes (sa_zmiany).
    zapamietany_ = projekt_;
    przycisk_przywroc_->setVisible(sa_zmiany(projekt_.Input));
    DBGrid5->setCurrentIndex(model_parametrow_->index(0, 0));
}

void OknoGlowne::pokaz_roznice_wspolczynnikow() {
    // With no row in the project, or none in the table for its kind and technology, there is no
    // difference. The line also stays hidden while the parameter grid is hidden.
    const PozycjaTablicy* projektu = wiersz_projektu(projekt_);
    const PozycjaTablicy* programu =
        projektu ? tablica_.znajdz(projektu->rodzaj, projektu->technologia) : nullptr;
    const std::vector<KomorkaTablicy> rozne =
        projektu && programu ? rozne_komorki(*projektu, *programu) : std::vector<KomorkaTablicy>{};
    const bool widoczna = !rozne.empty() && !DBGrid5->isHidden();
    roznica_wspolczynnikow_->setText(
        widoczna ? QString::fromUtf8("Współczynniki technologiczne projektu różnią się od tablicy "
                                     "programu (") +
                       QString::fromStdString(opis_komorek(rozne)) + ")"
                 : QString());
    roznica_wspolczynnikow_->setVisible(widoczna);
    przycisk_przyjmij_->setVisible(widoczna);

    // The layout is laid out by hand. The label takes its height from heightForWidth, and the
    // buttons and the widgets in pod_roznica_ move down by that height plus 4 from their stored y,
    // so repeated calls do not add up. A 30-pixel label shifts them by 34. The frame and the page
    // then grow to the last widget's bottom plus 5, so pod_roznica_ must not be empty.
    const int szerokosc = roznica_wspolczynnikow_->width();
    const int wysokosc = widoczna ? roznica_wspolczynnikow_->heightForWidth(szerokosc) : 0;
    roznica_wspolczynnikow_->resize(szerokosc, wysokosc);
    const int przesuniecie = widoczna ? wysokosc + 4 : 0;
    const int y_przyciskow = roznica_wspolczynnikow_->y() + przesuniecie;
    przycisk_przywroc_->move(przycisk_przywroc_->x(), y_przyciskow);
    przycisk_przyjmij_->move(przycisk_przyjmij_->x(), y_przyciskow);
    for (const auto& [w, y] : pod_roznica_)
        w->move(w->x(), y + przesuniecie);
    ramka_obliczen_->resize(ramka_obliczen_->width(),
                            pod_roznica_.back().first->geometry().bottom() + 5);
    strona_obliczen_->setMinimumHeight(ramka_obliczen_->geometry().bottom() + 5);
}

// One step of the user's: the row and, on "Obliczenia", the layer parameters derived from it.
void OknoGlowne::przyjmij_wspolczynniki_tablicy() {
    DBGrid5->zatwierdz_edycje();
    // otworz_obliczenia sets zapamietany_ to the derived project. Restoring the copy taken before
    // the row was accepted makes the row and the derivation one change against the earlier state.
    const Projekt przed = projekt_;
    przyjmij_wiersz_tablicy(projekt_, tablica_);
    if (notatnik_->currentIndex() == zakladka_obliczenia) otworz_obliczenia();
    zapamietany_ = przed;
    odswiez_aktualnosc();
}

void OknoGlowne::przywroc_wartosci_normowe() {
    // Going through the data tab makes the switch to the calculation tab a real index change even
    // when that tab was already current, so the parameters are derived again from the cleared
    // layers.
    wyczysc_zmiany(projekt_.Input);
    notatnik_->setCurrentIndex(zakladka_dane);
    notatnik_->setCurrentIndex(zakladka_obliczenia);
    przycisk_przywroc_->hide();
}

// Calculation and results ---------------------------------------------------------------

void OknoGlowne::oblicz_z_klawiatury() {
    // When the calculation tab is already current, setting it again would do nothing, so the
    // derivation is called directly. The calculation runs only if the grid is shown, that is, if
    // the project is complete.
    if (notatnik_->currentIndex() != zakladka_obliczenia)
        notatnik_->setCurrentIndex(zakladka_obliczenia);
    else
        otworz_obliczenia();
    if (!DBGrid5->isHidden()) oblicz_nosnosc();
}

void OknoGlowne::oblicz_nosnosc() {
    DBGrid5->zatwierdz_edycje();
    // A project without a row of its own (a file older than the row) computes with the
    // table's, and keeps it, so that it is saved with what it was computed with. The row is
    // the one the layers were derived from: no step of the user's.
    if (!wiersz_projektu(projekt_)) {
        // If the project matched the baseline before, the baseline follows it, so taking the
        // table's row does not count as a change.
        const bool zapamietany = projekt_ == zapamietany_;
        przyjmij_wiersz_tablicy(projekt_, tablica_);
        if (zapamietany) zapamietany_ = projekt_;
    }
    // A run that stops half way is discarded: the previous results stay on screen.
    auto nowy = std::make_unique<Obliczenia>(run_ ? *run_ : Obliczenia{});
    WynikWalidacji walidacja;
    try {
        // A conversion error is reported and pointed at the field holding the text. A broken
        // assumption becomes an invalid result with its message and no places to point at.
        walidacja = oblicz(*nowy, projekt_, tablica_, sep_, dzisiaj());
    } catch (const BladKonwersji& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        wskaz_tekst(b.tekst());
        return;
    } catch (const NaruszenieZalozen& n) {
        walidacja = {false, {n.what()}, {}};
    }
    if (!walidacja.poprawny) {
        std::function<void()> uzupelnij;
        const std::vector<KomorkaTablicy> brakujace = brakujace_komorki(projekt_, sep_);
        // Completing the missing cells is offered only when some are missing and the project has
        // its own row to complete.
        if (!brakujace.empty() && wiersz_projektu(projekt_))
            uzupelnij = [this, brakujace] { otworz_wspolczynniki(brakujace, true); };
        niepelne_dane_->pokaz(walidacja.komunikaty, std::move(uzupelnij));
        wskaz_miejsce(walidacja.miejsca);
        return;
    }
    // Nothing may keep reading the run that is replaced.
    wykresy_.reset();
    model_wynikow_->pokaz(nullptr, dokladnosc_);
    wyniki_szczegolowe_->ustaw_obliczenia(nullptr, false);
    fundament_zastepczy_->hide();
    run_ = std::move(nowy);
    // The table, group flag and analysis flag are kept with the run, so later edits to the project
    // do not change how these results are shown.
    tablica_przebiegu_ = tablica_;
    grupa_przebiegu_ = projekt_.PILE_GROUP == 1;
    analiza_przebiegu_ = projekt_.RESULTS_LOAD_CAPACITY_ANALYSIS;
    pokaz_wyniki();
}

void OknoGlowne::pokaz_wyniki() {
    // The pane also says that no length reaches the required capacity.
    ramka_warunkow_->setVisible(analiza_przebiegu_ || run_->brak_wymaganej_dlugosci);
    pokaz_wykresy();
    strony_->setCurrentIndex(strona_wciskany);
    wyniki_szczegolowe_->ustaw_obliczenia(run_.get(), grupa_przebiegu_);

    model_wynikow_->pokaz(run_.get(), dokladnosc_);
    DBGrid3->show();
    DBGrid3->setColumnHidden(kol_Ntgr, !grupa_przebiegu_);
    DBGrid3->setColumnHidden(kol_Nwgr, !grupa_przebiegu_);
    // The formulas come from the project stored in the run's input, not from the project being
    // edited now.
    const WzoryWydruku wzory = wzory_wydruku(wejscie(*run_).projekt);
    wzor_Nt_->setText(QString::fromUtf8(wzory.Nt));
    wzor_Ntgr_->setText(QString::fromUtf8(wzory.Ntgr));
    wzor_Nw_->setText(QString::fromUtf8(wzory.Nw));
    wzor_Nwgr_->setText(QString::fromUtf8(wzory.Nwgr));
    for (QLabel* w : {wzor_Nt_, wzor_Nw_})
        w->show();
    for (QLabel* w : {wzor_Ntgr_, wzor_Nwgr_})
        w->setVisible(grupa_przebiegu_);
    ramka_porownania_->setVisible(grupa_przebiegu_);
    ramka_wynikow_->show();
    uloz_wyniki(grupa_przebiegu_ && analiza_przebiegu_);
    // The warnings of the run but the one the verdict line gives instead of a length.
    QStringList ostrzezenia;
    for (const std::string& t : run_->ostrzezenia)
        if (!run_->brak_wymaganej_dlugosci || t != komunikat_braku_dlugosci(*run_))
            ostrzezenia << QString::fromStdString(t);
    ostrzezenia_->setText(ostrzezenia.join('\n'));

    notatnik_->setCurrentIndex(zakladka_wyniki);
    // Selects the last length. With no rows, the handler is called with -1, which shows the
    // missing-length verdict instead.
    const int ostatni = model_wynikow_->rowCount() - 1;
    if (ostatni >= 0)
        DBGrid3->setCurrentIndex(model_wynikow_->index(ostatni, 0));
    else
        wiersz_wynikow_zmieniony(-1);
    DBGrid3->setFocus();
    odswiez_aktualnosc();
}

void OknoGlowne::pokaz_wykresy() {
    // On a conversion error the message is shown and the images are not updated.
    try {
        wykresy_ = std::make_unique<Wykresy>(wejscie(*run_).projekt.Input,
                                             dane_wykresu(*run_, dokladnosc_, sep_),
                                             Image2->devicePixelRatioF());
    } catch (const BladKonwersji& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        return;
    }
    Image2->setPixmap(QPixmap::fromImage(wykresy_->obraz_Nt()));
    Image3->setPixmap(QPixmap::fromImage(wykresy_->obraz_Nw()));
}

// Releases everything that reads the run before run_ is reset, in the same order as
// oblicz_nosnosc.
void OknoGlowne::ukryj_wyniki() {
    wykresy_.reset();
    model_wynikow_->pokaz(nullptr, dokladnosc_);
    wyniki_szczegolowe_->ustaw_obliczenia(nullptr, false);
    wyniki_szczegolowe_->hide();
    fundament_zastepczy_->hide();
    run_.reset();
    DBGrid3->hide();
    for (QLabel* w : {wzor_Nt_, wzor_Ntgr_, wzor_Nw_, wzor_Nwgr_})
        w->hide();
    for (QGroupBox* g : {ramka_warunkow_, ramka_porownania_, ramka_wynikow_})
        g->hide();
    uloz_wyniki(false);
    for (QLabel* obraz : {Image2, Image3})
        obraz->clear();
    odswiez_aktualnosc();
}

void OknoGlowne::wiersz_wynikow_zmieniony(int wiersz) {
    const auto wiersze = model_wynikow_->wiersze();
    // Out-of-range rows, including -1, clear every label. If the run found no length meeting the
    // requirement, its message is shown as the verdict, in black.
    if (wiersz < 0 || static_cast<std::size_t>(wiersz) >= wiersze.size()) {
        for (QLabel* u :
             {werdykt_, wykorzystanie_, uwaga_, uwaga2_, uwaga3_, uwagi_grupy_[0], uwagi_grupy_[1]})
            u->clear();
        if (run_ && run_->brak_wymaganej_dlugosci) {
            const std::string_view brak = komunikat_braku_dlugosci(*run_);
            werdykt_->setText(QString::fromUtf8(brak.data(), static_cast<int>(brak.size())));
            QPalette p = werdykt_->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            werdykt_->setPalette(p);
        }
        return;
    }
    const WierszOutput& w = wiersze[static_cast<std::size_t>(wiersz)];
    // Marks the selected length on both charts and redraws them.
    if (wykresy_) {
        wykresy_->pokaz_dlugosc(static_cast<std::size_t>(wiersz));
        Image2->setPixmap(QPixmap::fromImage(wykresy_->obraz_Nt()));
        Image3->setPixmap(QPixmap::fromImage(wykresy_->obraz_Nw()));
    }
    const Werdykt v = werdykt(w, sep_);
    const auto koloruj = [](QLabel* etykieta, Kolor k) {
        QPalette p = etykieta->palette();
        p.setColor(QPalette::WindowText, k == Kolor::czerwony ? Qt::red : Qt::black);
        etykieta->setPalette(p);
    };
    werdykt_->setText(QString::fromStdString(v.tekst));
    koloruj(werdykt_, v.kolor);
    QStringList wykorzystanie;
    for (const std::string& l : linie_wykorzystania(wejscie(*run_), w, sep_))
        wykorzystanie << QString::fromStdString(l);
    wykorzystanie_->setText(wykorzystanie.join('\n'));
    // Fills as many group-note labels as the verdict has notes and clears the rest. Colour is
    // applied only to the filled ones.
    for (std::size_t i = 0; i < uwagi_grupy_.size(); ++i) {
        const bool jest = i < v.uwagi_grupy.size();
        uwagi_grupy_[i]->setText(jest ? QString::fromStdString(v.uwagi_grupy[i].tekst) : QString());
        if (jest) koloruj(uwagi_grupy_[i], v.uwagi_grupy[i].kolor);
    }
    uwaga_->setText(tekst(w.Uwaga));
    uwaga2_->setText(tekst(w.Uwaga2));
    uwaga3_->setText(tekst(w.Uwaga3));
    koloruj(uwaga3_, v.kolor_uwagi_grupy);
    // The substitute-foundation dialog follows the row only while visible, and only when its row
    // differs from this one.
    if (fundament_zastepczy_->isVisible() && fundament_zastepczy_->wiersz() != wiersz)
        fundament_zastepczy_->wybierz_wiersz(wiersz);
}

void OknoGlowne::wybierz_dlugosc_na_wykresie(int y) {
    // Maps the clicked height to a result row; when none matches, the selection stays.
    if (!wykresy_) return;
    if (const auto wiersz = wykresy_->wybierz_dlugosc(y))
        DBGrid3->setCurrentIndex(model_wynikow_->index(static_cast<int>(*wiersz), 0));
}

void OknoGlowne::pokaz_blad(const QString& t) {
    QMessageBox::critical(this, QString::fromUtf8(nazwaprogramu), t);
}

// The user's copy, the shipped table when the copy is faulty; with neither, an empty table,
// so that every layer needing a coefficient is refused rather than computed with 0.
void OknoGlowne::wczytaj_tablice_wspolczynnikow() {
    // The settings folder's copy is tried first and the shipped copy in the source folder second.
    // A non-empty warning from the read is shown, but the table it returned is still used.
    const std::string nazwa(nazwa_pliku_wspolczynnikow);
    try {
        TablicaProgramu t = wczytaj_tablice_programu(QDir(srodowisko_.katalog_ustawien)
                                                         .filePath(QString::fromStdString(nazwa))
                                                         .toStdString(),
                                                     QDir(srodowisko_.katalog_zrodlowy)
                                                         .filePath(QString::fromStdString(nazwa))
                                                         .toStdString());
        tablica_ = std::move(t.tablica);
        if (!t.ostrzezenie.empty()) pokaz_blad(QString::fromStdString(t.ostrzezenie));
    } catch (const BladTablicy& b) {
        tablica_ = TablicaWspolczynnikow();
        pokaz_blad(QString::fromUtf8(b.what()));
    }
}

// A saved table reaches the layer parameters shown at once.
void OknoGlowne::zastosuj_tablice(const TablicaWspolczynnikow& t, bool przyjmij_wiersz) {
    // If the project's row matched the old table's row, the project follows the new table and
    // takes its row again, as it also does when przyjmij_wiersz is set. Otherwise the project
    // keeps its own row, and only the currency of the results and the derived parameters are
    // refreshed.
    const PozycjaTablicy* projektu = wiersz_projektu(projekt_);
    const PozycjaTablicy* dotad =
        projektu ? tablica_.znajdz(projektu->rodzaj, projektu->technologia) : nullptr;
    const bool zgodny = projektu && dotad && *projektu == *dotad;
    tablica_ = t;
    if (przyjmij_wiersz || zgodny) return przyjmij_wspolczynniki_tablicy();
    odswiez_aktualnosc();
    if (notatnik_->currentIndex() == zakladka_obliczenia) otworz_obliczenia();
}

// The project's own coefficient row stays: a new table changes the line saying they differ,
// greys results computed with the table's values and, as a save of the table in this window
// does, the layer parameters shown, derived from it for a file without a row of its own.
void OknoGlowne::odswiez_tablice() {
    // An unreadable table leaves the current one in force. An unchanged table returns early, so a
    // folder notification without a real change redraws nothing.
    const std::string nazwa(nazwa_pliku_wspolczynnikow);
    TablicaWspolczynnikow t;
    try {
        t = wczytaj_tablice_programu(QDir(srodowisko_.katalog_ustawien)
                                         .filePath(QString::fromStdString(nazwa))
                                         .toStdString(),
                                     QDir(srodowisko_.katalog_zrodlowy)
                                         .filePath(QString::fromStdString(nazwa))
                                         .toStdString())
                .tablica;
    } catch (const BladTablicy&) {
        return;
    }
    if (t == tablica_) return;
    tablica_ = std::move(t);
    odswiez_aktualnosc();
    // The calculation tab is derived again, which also updates the difference line; on any other
    // tab only that line is updated.
    if (notatnik_->currentIndex() == zakladka_obliczenia)
        otworz_obliczenia();
    else
        pokaz_roznice_wspolczynnikow();
}

} // namespace vireno
