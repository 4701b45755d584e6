#pragma once
// The window "Niepełne dane": the validation's messages, one per line. Not modal, on top;
// "OK" or Esc closes it.

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace vireno {

class OknoNiepelneDane : public QDialog {
  public:
    explicit OknoNiepelneDane(QWidget* rodzic = nullptr);
    void pokaz(const std::vector<std::string>& komunikaty);
    QString tekst() const;

  private:
    QPlainTextEdit* komunikaty_;
};

} // namespace vireno
