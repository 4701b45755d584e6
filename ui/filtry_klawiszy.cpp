#include "ui/filtry_klawiszy.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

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
        pole_->insert(QString(*wynik));
        if (po_znaku_) po_znaku_();
        return true;
    }

  private:
    QLineEdit* pole_;
    RodzajFiltru rodzaj_;
    Separator sep_;
    std::function<void()> po_znaku_;
};

} // namespace

void ustaw_filtr(QLineEdit* pole, RodzajFiltru rodzaj, Separator sep,
                 std::function<void()> po_znaku) {
    pole->installEventFilter(new FiltrPola(pole, rodzaj, sep, std::move(po_znaku)));
}

} // namespace vireno
