#pragma once
// The dialog "Parametry pala użytkownika": section, size, perimeter and base area, section
// variation with the friction reduction, and the 18 technology coefficients of the user pile.
//
// Use from the main window:
//   DialogPalUzytkownika d(projekt, ustawienia, sep, this);   // once, kept while running
//   d.pokaz_projekt();      // after "Nowy", "Otwórz" or an import: controls from the project
//   if (d.exec() == QDialog::Accepted) { /* PILE_DIAMETER changed: show it in its field */ }
// Every control writes through to the project at once, so choices made before closing by the
// title bar stay; only "Zapisz parametry pala użytkownika" copies the size to PILE_DIAMETER.

#include "files/ustawienia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QDialog>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vireno {

// Shape codes of PILE_USER_CROSS_SECTION.
constexpr int przekroj_kwadratowy = 1;
constexpr int przekroj_okragly = 2;
constexpr int przekroj_zlozony = 4;

struct ObwodIPole {
    double obwod;
    double pole;
};
// Perimeter and base area of a circular or square shaft of size d; none for other shapes.
std::optional<ObwodIPole> obwod_i_pole(int ksztalt, double d);

// The diameter of a circle of the given area (the equivalent base diameter De).
double srednica_zastepcza(double pole);

// The size label for a shape (none chosen: the generic caption).
QString etykieta_rozmiaru(std::optional<int> ksztalt);

// The question of the reduction help for a base area A.
QString pytanie_o_redukcje(double pole, Separator sep);

// Opens at its drawn size; a smaller screen may make it smaller and its contents scroll.
inline constexpr QSize rozmiar_pala_uzytkownika{803, 698};
inline constexpr QSize minimalny_rozmiar_pala_uzytkownika{600, 360};

class DialogPalUzytkownika : public QDialog {
  public:
    DialogPalUzytkownika(Projekt& projekt, const Ustawienia& ustawienia, Separator sep,
                         QWidget* rodzic = nullptr);

    // Sets every control from the project.
    void pokaz_projekt();
    // Shows the project's pile, where the dialog was last or in the middle of its screen, and
    // waits until it is closed.
    void otworz();

    // Message boxes; tests replace them. `pytanie` returns true for "Yes".
    std::function<void(const QString&)> informacja;
    std::function<bool(const QString&)> pytanie;
    std::function<void(const QString&)> blad;

  protected:
    void hideEvent(QHideEvent* e) override;

  private:
    QWidget* buduj_charakterystyke();
    QWidget* buduj_zmiennosc();
    QWidget* buduj_wspolczynniki();
    void polacz_pole(QLineEdit* pole, std::string Projekt::*klucz);

    void ksztalt_zmieniony();
    void zmiennosc_zmieniona();
    void wyznacz_obwod_i_pole();
    void pomoc_redukcji();
    void zapisz_wspolczynniki();
    void wczytaj_wspolczynniki();
    void zapisz_parametry();

    Projekt& projekt_;
    Ustawienia ustawienia_;
    Separator sep_;

    QLineEdit* nazwa_ = nullptr;
    QButtonGroup* ksztalt_ = nullptr;
    QLabel* etykieta_rozmiaru_ = nullptr;
    QLineEdit* rozmiar_ = nullptr;
    QPushButton* wyznacz_ = nullptr;
    QLineEdit* obwod_ = nullptr;
    QLineEdit* pole_ = nullptr;
    QButtonGroup* zmiennosc_ = nullptr;
    QCheckBox* redukcja_ = nullptr;
    QLineEdit* dlugosc_redukcji_ = nullptr;
    QLabel* jednostka_redukcji_ = nullptr;
    QPushButton* pomoc_ = nullptr;
    std::array<QLineEdit*, liczba_wsp_uzytkownika> wspolczynniki_{};
};

} // namespace vireno
