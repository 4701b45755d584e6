#pragma once
// The save prompt "Zapis danych": a question and "Tak", "Nie", "Anuluj". It stays on top and
// does not block: the answer arrives through `odpowiedz` after the prompt has closed.
//
// Use from the main window:
//   prompt->odpowiedz = [&](OdpowiedzZapisu o) { /* save, run or drop the pending action */ };
//   prompt->zapytaj("Czy zapisać zmiany w pliku most.vrn?");
// Escape and the title bar's close answer "Anuluj".

#include <QDialog>
#include <functional>

class QLabel;

namespace vireno {

enum class OdpowiedzZapisu { tak, nie, anuluj };

class DialogZapisDanych : public QDialog {
  public:
    explicit DialogZapisDanych(QWidget* rodzic = nullptr);

    void zapytaj(const QString& pytanie);
    QString pytanie() const;

    std::function<void(OdpowiedzZapisu)> odpowiedz;

    void reject() override;

  private:
    void zamknij_z(OdpowiedzZapisu o);

    QLabel* pytanie_ = nullptr;
};

} // namespace vireno
