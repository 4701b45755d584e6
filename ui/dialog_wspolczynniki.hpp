#pragma once
// The window "Współczynniki technologiczne": the coefficient table Sp, Ss, Sw per pile kind,
// technology and soil class, completed by the office from its copy of the standard and saved
// to the user's copy of the table.
//
// Use from the main window (menu "Ustawienia"):
//   DialogWspolczynniki d(kopia_uzytkownika, dostarczona, sep, this);
//   d.zapisano = [&](const TablicaWspolczynnikow& t) { tablica = t; /* derive again */ };
//   d.otworz(tablica, rodzaj, technologia);
// Rows the program ships (from the standard's text) are edited only after a question.

#include "model/liczby.hpp"
#include "model/tablica_wspolczynnikow.hpp"

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vireno {

class DialogWspolczynniki : public QDialog {
  public:
    DialogWspolczynniki(std::filesystem::path kopia_uzytkownika, TablicaWspolczynnikow dostarczona,
                        Separator sep, QWidget* rodzic = nullptr);

    // Shows `biezaca` (the table the program computes with) at the given kind and technology,
    // or at the first position when the kind has none (the user pile).
    void otworz(const TablicaWspolczynnikow& biezaca, int rodzaj, int technologia);
    void wybierz(int rodzaj, int technologia);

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
    void komorka_zmieniona(int wiersz, int kolumna);
    bool wolno_edytowac();
    PozycjaTablicy& biezaca();

    std::filesystem::path kopia_;
    TablicaWspolczynnikow dostarczona_;
    TablicaWspolczynnikow tablica_;
    Separator sep_;
    int rodzaj_ = 0, technologia_ = 0;
    std::set<std::pair<int, int>> odblokowane_; // shipped positions the user agreed to change
    bool pokazywanie_ = false;

    QComboBox* rodzaje_ = nullptr;
    QComboBox* technologie_ = nullptr;
    QTableWidget* siatka_ = nullptr;
    QLineEdit* zrodlo_ = nullptr;
    QLabel* uwaga_ = nullptr;
};

} // namespace vireno
