#pragma once
// The window "Niepełne dane": the validation's messages, one per line. Not modal, on top;
// "OK" or Esc closes it. When coefficients of the table are missing, "Uzupełnij
// współczynniki…" leads to where they are filled in.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace vireno {

class OknoNiepelneDane : public QDialog {
  public:
    explicit OknoNiepelneDane(QWidget* rodzic = nullptr);
    // `uzupelnij` empty: no missing coefficient of the table, the button stays hidden.
    void pokaz(const std::vector<std::string>& komunikaty, std::function<void()> uzupelnij = {});
    QString tekst() const;

  private:
    QPlainTextEdit* komunikaty_;
    QPushButton* uzupelnij_;
    std::function<void()> uzupelnij_wspolczynniki_;
};

} // namespace vireno
