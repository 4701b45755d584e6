#pragma once
// The save prompt "Zapis danych": a question and "Tak", "Nie", "Anuluj". It stays on top and
// does not block: the answer arrives through `odpowiedz` after the prompt has closed.
//
// Use from the main window:
//   prompt->odpowiedz = [&](OdpowiedzZapisu o) { /* save, run or drop the pending action */ };
//   prompt->zapytaj("Czy zapisać zmiany w pliku most.vrn?");
// Escape and the title bar's close answer "Anuluj".
//
// A question that must be answered before the command goes on (the file changed by another
// program) asks in the same window, modal, with its own captions:
//   switch (prompt.zapytaj_i_czekaj(pytanie, {"&Zapisać mimo to", "Zapisz &jako…", "Anuluj"}))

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

    // The captions of "Tak", "Nie" and "Anuluj", and the answer Enter gives.
    struct Przyciski {
        QString tak, nie, anuluj;
        OdpowiedzZapisu domyslna = OdpowiedzZapisu::anuluj;
    };
    // Asks and waits; `odpowiedz` is not called. The captions hold for this question only.
    OdpowiedzZapisu zapytaj_i_czekaj(const QString& pytanie, const Przyciski& przyciski);

    std::function<void(OdpowiedzZapisu)> odpowiedz;

    void reject() override;

  private:
    void zamknij_z(OdpowiedzZapisu o);
    void ustaw_przyciski(const Przyciski& p);
    void pokaz_pytanie(const QString& pytanie);

    QLabel* pytanie_ = nullptr;
    bool czeka_ = false;
    OdpowiedzZapisu ostatnia_ = OdpowiedzZapisu::anuluj;
};

} // namespace vireno
