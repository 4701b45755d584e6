#include "ui/filtry_klawiszy.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>

namespace vireno {

std::optional<QChar> filtruj_znak(QChar c, RodzajFiltru rodzaj, Separator sep, const QString& tekst,
                                  int pozycja) {
    if ((c >= QChar('0') && c <= QChar('9')) || c == QChar('\b')) return c;
    if (rodzaj == RodzajFiltru::calkowity) return std::nullopt;
    const QChar separator(znak(sep));
    if (c == QChar(',') || c == QChar('.')) {
        if (tekst.contains(separator)) return std::nullopt;
        return separator;
    }
    if (c == QChar('-') && rodzaj == RodzajFiltru::dziesietny_ze_znakiem && pozycja == 0 &&
        !tekst.startsWith(QChar('-')))
        return c;
    return std::nullopt;
}

namespace {

// A pasted or dropped text passes the same check, character by character, as typing: it is
// taken with its separator made the locale's, or refused whole.
class WalidatorPola : public QValidator {
  public:
    WalidatorPola(QLineEdit* pole, RodzajFiltru rodzaj, Separator sep)
        : QValidator(pole), rodzaj_(rodzaj), sep_(sep) {}

    State validate(QString& tekst, int&) const override {
        QString wynik;
        for (const QChar c : tekst) {
            const auto z = filtruj_znak(c, rodzaj_, sep_, wynik, static_cast<int>(wynik.size()));
            if (!z || *z == QChar('\b')) return Invalid;
            wynik += *z;
        }
        tekst = wynik;
        return Acceptable;
    }

  private:
    RodzajFiltru rodzaj_;
    Separator sep_;
};

class FiltrPola : public QObject {
  public:
    FiltrPola(QLineEdit* pole, RodzajFiltru rodzaj, Separator sep, std::function<void()> po_znaku)
        : QObject(pole), pole_(pole), rodzaj_(rodzaj), sep_(sep), po_znaku_(std::move(po_znaku)) {}

  protected:
    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() != QEvent::KeyPress) return false;
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        if (klawisz->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (klawisz->key() == Qt::Key_Backspace) return false;
        const QString tekst = klawisz->text();
        if (tekst.size() != 1 || !tekst[0].isPrint()) return false;
        // What the key sees: the field without its selection, which typing replaces.
        QString reszta = pole_->text();
        int pozycja = pole_->cursorPosition();
        if (pole_->hasSelectedText()) {
            pozycja = pole_->selectionStart();
            reszta.remove(pozycja, pole_->selectedText().size());
        }
        const auto wynik = filtruj_znak(tekst[0], rodzaj_, sep_, reszta, pozycja);
        if (!wynik) return true;
        wpisuje_ = true;
        pole_->insert(QString(*wynik));
        wpisuje_ = false;
        if (po_znaku_) po_znaku_();
        return true;
    }

  public:
    // An edit that did not come through a key: a paste or a drop that added text.
    void po_wklejeniu(const QString& tekst) {
        // textChanged may already have counted this edit.
        const int przed = dlugosc_ == tekst.size() ? poprzednia_dlugosc_ : dlugosc_;
        if (!wpisuje_ && !tekst.isEmpty() && tekst.size() >= przed && po_znaku_) po_znaku_();
    }
    void po_zmianie(const QString& tekst) {
        poprzednia_dlugosc_ = dlugosc_;
        dlugosc_ = static_cast<int>(tekst.size());
    }

  private:
    QLineEdit* pole_;
    RodzajFiltru rodzaj_;
    Separator sep_;
    std::function<void()> po_znaku_;
    bool wpisuje_ = false;
    int dlugosc_ = 0;
    int poprzednia_dlugosc_ = 0;
};

} // namespace

void ustaw_filtr(QLineEdit* pole, RodzajFiltru rodzaj, Separator sep,
                 std::function<void()> po_znaku) {
    auto* filtr = new FiltrPola(pole, rodzaj, sep, std::move(po_znaku));
    pole->installEventFilter(filtr);
    pole->setValidator(new WalidatorPola(pole, rodzaj, sep));
    // Connected before any other receiver: a paste selects the option as typing does.
    QObject::connect(pole, &QLineEdit::textEdited, filtr,
                     [filtr](const QString& t) { filtr->po_wklejeniu(t); });
    QObject::connect(pole, &QLineEdit::textChanged, filtr,
                     [filtr](const QString& t) { filtr->po_zmianie(t); });
}

} // namespace vireno
