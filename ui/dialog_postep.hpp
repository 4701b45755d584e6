#pragma once
// The progress window "Trwa zapis wyników ..." of the Word and Excel reports.
//
// Use from a report writer:
//   DialogPostep d(this);
//   d.zacznij();          // bar at 0, window shown
//   d.dodaj(100); ...     // as the writing goes on (the bar stops at 1000)
//   d.zakoncz();

#include <QDialog>

class QProgressBar;

namespace vireno {

constexpr int koniec_postepu = 1000;

class DialogPostep : public QDialog {
  public:
    explicit DialogPostep(QWidget* rodzic = nullptr);

    void zacznij();
    void dodaj(int krok);
    void zakoncz();
    int wartosc() const;

  private:
    QProgressBar* pasek_;
};

} // namespace vireno
