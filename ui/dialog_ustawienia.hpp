#pragma once
// The settings window "Ustawienia": display precision of capacities, default material factor,
// default print scope, the default of the norm-condition analysis, the office heading the
// reports and the text report's encoding, kept in setup.ini.
//
// Use from the main window (menu "Ustawienia programu"):
//   DialogUstawienia d(ustawienia, sep, this);   // once, kept while running; not modal
//   d.zastosuj_dokladnosc = [&](int n) { dokladnosc = n; /* redisplay capacities */ };
//   d.zastosuj = [&](const NoweUstawienia& u) { wsp_q_t = u.wsp_q_t; /* print, analysis */ };
//   d.otworz();
// "Zapisz domyślne ustawienia" writes the keys, then calls zastosuj_dokladnosc, converts the
// material factor and, when it converts, calls zastosuj and closes. An empty factor is stored
// empty and stops there with the conversion error: the window stays open.

#include "files/ustawienia.hpp"
#include "model/liczby.hpp"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vireno {

constexpr int liczba_opcji_wydruku = 5;

// What the main window applies at once after a save.
struct NoweUstawienia {
    int dokladnosc = 0;
    double wsp_q_t = 0;
    std::array<bool, liczba_opcji_wydruku> drukuj{}; // PRINT_1 .. PRINT_5
    bool analiza = false;                            // ANALYSIS
};

class DialogUstawienia : public QDialog {
  public:
    DialogUstawienia(const Ustawienia& ustawienia, Separator sep, QWidget* rodzic = nullptr);

    // Fills the controls from setup.ini and shows the window; false (window not shown) when
    // a stored value cannot be read.
    bool otworz();

    std::function<void(int)> zastosuj_dokladnosc;
    std::function<void(const NoweUstawienia&)> zastosuj;
    // The error box; tests replace it.
    std::function<void(const QString&)> blad;

  private:
    void wczytaj();
    void zapisz();

    Ustawienia ustawienia_;
    Separator sep_;
    QSpinBox* precyzja_ = nullptr;
    QLineEdit* fac_q_t_ = nullptr;
    std::array<QCheckBox*, liczba_opcji_wydruku> drukuj_{};
    QCheckBox* analiza_ = nullptr;
    QLineEdit* firma_ = nullptr;
    QComboBox* kodowanie_ = nullptr;
};

} // namespace vireno
