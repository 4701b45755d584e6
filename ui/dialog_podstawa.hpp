#pragma once
// The dialog "Parametry podstawy pala": whether a pile of a kind other than the user pile has
// an expanded base, and its size.
//
// Use from the main window:
//   DialogPodstawa d(projekt, sep, this);   // once, kept while running
//   d.pokaz_projekt();                      // after "Nowy", "Otwórz" or an import
//   if (d.otworz() == QDialog::Accepted) {
//       // PILE_DIAMETER was written back: show it in its field, and give the button
//       // "Poszerzona podstawa" the picture Source/ + obrazek_podstawy(projekt).
//   }
// The choice and the base size write through to the project at once; the shaft field is a
// copy of PILE_DIAMETER that only "Zapisz parametry podstawy pala" writes back.

#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace vireno {

// The indicator picture of the "Poszerzona podstawa" button, a file of Source.
QString obrazek_podstawy(const Projekt& p);

class DialogPodstawa : public QDialog {
  public:
    DialogPodstawa(Projekt& projekt, Separator sep, QWidget* rodzic = nullptr);

    // Sets the choice and the base size from the project.
    void pokaz_projekt();
    // The labels for the pile kind and the shaft field from PILE_DIAMETER, as opening does.
    void przygotuj();
    // przygotuj(), then modal; Accepted after the save button.
    int otworz();

  private:
    void wybor_zmieniony();
    void zapisz();

    Projekt& projekt_;
    QButtonGroup* wybor_ = nullptr;
    QLabel* etykieta_trzonu_ = nullptr;
    QLabel* etykieta_podstawy_ = nullptr;
    QLineEdit* trzon_ = nullptr;
    QLineEdit* podstawa_ = nullptr;
    QLabel* jednostka_trzonu_ = nullptr;
    QLabel* jednostka_podstawy_ = nullptr;
};

} // namespace vireno
