#pragma once
// The window "Współczynniki technologiczne": the coefficient table Sp, Ss, Sw per pile kind,
// technology and soil class, completed by the office from its copy of the standard and saved
// to the user's copy of the table.
//
// Use from the main window (menu "Ustawienia"):
//   DialogWspolczynniki d(kopia_uzytkownika, dostarczona, sep, this);
//   d.zapisano = [&](const TablicaWspolczynnikow& t) { tablica = t; /* derive again */ };
//   d.otworz(tablica, rodzaj, technologia);
// The six classes of the standard's table come first, the others below them under a heading
// that says when they are needed. Rows the program ships (from the standard's text) are
// edited only after a question.

#include "model/liczby.hpp"
#include "model/tablica_wspolczynnikow.hpp"

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace vireno {

class DialogWspolczynniki : public QDialog {
  public:
    DialogWspolczynniki(std::filesystem::path kopia_uzytkownika, TablicaWspolczynnikow dostarczona,
                        Separator sep, QWidget* rodzic = nullptr);

    // Shows `biezaca` (the table the program computes with) at the given kind and technology,
    // or at the first position when the kind has none (the user pile). The `potrzebne` cells
    // of that position are marked while they are empty.
    void otworz(const TablicaWspolczynnikow& biezaca, int rodzaj, int technologia,
                std::vector<KomorkaTablicy> potrzebne = {});
    void wybierz(int rodzaj, int technologia);

    // "Kopiuj z…": the coefficients of another position into the shown one (its source text
    // stays the user's to write). Shipped rows ask first, as for typing.
    void kopiuj_z(int rodzaj, int technologia);

    // The grid and row showing a class.
    std::pair<QTableWidget*, int> komorka_klasy(KlasaTablicy k) const;

    // "Przywróć wartości programu": the shown position as the program ships it.
    void przywroc();
    // "Zapisz": writes the user's copy atomically, then reports the table and closes. False,
    // after showing why, when a cell does not hold a coefficient or the file cannot be written.
    bool zapisz();

    const TablicaWspolczynnikow& tablica() const { return tablica_; }
    std::pair<int, int> pozycja() const { return {rodzaj_, technologia_}; }

    std::function<void(const TablicaWspolczynnikow&)> zapisano;
    // Yes/No question and error box; tests replace them.
    std::function<bool(const QString&)> pytanie;
    std::function<void(const QString&)> blad;

  private:
    void rodzaj_zmieniony();
    void pokaz_pozycje();
    QTableWidget* buduj_siatke(std::size_t od, std::size_t do_, const char* nazwa);
    void komorka_zmieniona(QTableWidget* s, int wiersz, int kolumna);
    void pokaz_komorke(QTableWidget* s, int wiersz, int kolumna);
    KlasaTablicy klasa(QTableWidget* s, int wiersz) const;
    void buduj_menu_kopiowania();
    bool wolno_edytowac();
    PozycjaTablicy& biezaca();

    std::filesystem::path kopia_;
    TablicaWspolczynnikow dostarczona_;
    TablicaWspolczynnikow tablica_;
    Separator sep_;
    int rodzaj_ = 0, technologia_ = 0;
    std::set<std::pair<int, int>> odblokowane_; // shipped positions the user agreed to change
    std::pair<int, int> pozycja_potrzebnych_;
    std::vector<KomorkaTablicy> potrzebne_;
    bool pokazywanie_ = false;

    QComboBox* rodzaje_ = nullptr;
    QComboBox* technologie_ = nullptr;
    QTableWidget* siatka_ = nullptr;    // the classes of the standard's table
    QTableWidget* pozostale_ = nullptr; // the classes outside it
    QPushButton* kopiuj_ = nullptr;
    QScrollArea* przewijana_ = nullptr;
    QLineEdit* zrodlo_ = nullptr;
    QLabel* uwaga_ = nullptr;
};

} // namespace vireno
