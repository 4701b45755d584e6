// Errors point at their place: the field, choice, list or layer row a message is about.

#include "ui/model_warstw.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/siatka_warstw.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace vireno {

namespace {

// Light red behind the input until the user changes it.
void wyroznij(QLineEdit* pole) {
    // Tints the field's Base role with kolor_bledu. A single-shot connection to textChanged resets
    // the field to a default-constructed QPalette on its first edit, so the mark clears itself and
    // the connection then drops.
    QPalette p = pole->palette();
    p.setColor(QPalette::Base, kolor_bledu);
    pole->setPalette(p);
    QObject::connect(
        pole, &QLineEdit::textChanged, pole, [pole] { pole->setPalette(QPalette()); },
        Qt::SingleShotConnection);
}

// Tints both the Base and Button roles of the list. The first currentIndexChanged resets the list
// to a default QPalette and removes the connection.
void wyroznij(QComboBox* lista) {
    QPalette p = lista->palette();
    p.setColor(QPalette::Base, kolor_bledu);
    p.setColor(QPalette::Button, kolor_bledu);
    lista->setPalette(p);
    QObject::connect(
        lista, &QComboBox::currentIndexChanged, lista, [lista] { lista->setPalette(QPalette()); },
        Qt::SingleShotConnection);
}

// Marks every button's text red rather than its background. The first idToggled from any button in
// the group resets all of them at once.
void wyroznij(QButtonGroup* grupa) {
    for (QAbstractButton* b : grupa->buttons()) {
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        b->setPalette(p);
    }
    QObject::connect(
        grupa, &QButtonGroup::idToggled, grupa,
        [grupa] {
            for (QAbstractButton* b : grupa->buttons())
                b->setPalette(QPalette());
        },
        Qt::SingleShotConnection);
}

} // namespace

// Makes current the notebook page that contains w, skipping a switch to the page already shown. If
// w lies on no page, the current tab stays.
void OknoGlowne::pokaz_zakladke_z(QWidget* w) {
    for (int i = 0; i < notatnik_->count(); ++i)
        if (notatnik_->widget(i)->isAncestorOf(w) && notatnik_->currentIndex() != i)
            notatnik_->setCurrentIndex(i);
}

// Walks the places in order and points only at the first one that has a usable control here, then
// returns. A disabled field, or a choice whose group has no buttons, passes to the next place.
void OknoGlowne::wskaz_miejsce(const std::vector<MiejsceKomunikatu>& miejsca) {
    for (const MiejsceKomunikatu& m : miejsca) {
        if (m.pole) {
            for (const PoleTekstu& p : pola_)
                if (p.klucz == m.pole && p.pole->isEnabled()) {
                    pokaz_zakladke_z(p.pole);
                    p.pole->setFocus(Qt::OtherFocusReason);
                    p.pole->selectAll();
                    wyroznij(p.pole);
                    return;
                }
        } else if (m.wybor) {
            for (const Wybor& w : wybory_)
                if (w.klucz == m.wybor && !w.grupa->buttons().isEmpty()) {
                    // Focuses the checked button, or the group's first button when none is
                    // checked.
                    QAbstractButton* b = w.grupa->checkedButton() ? w.grupa->checkedButton()
                                                                  : w.grupa->buttons().front();
                    pokaz_zakladke_z(b);
                    b->setFocus(Qt::OtherFocusReason);
                    wyroznij(w.grupa);
                    return;
                }
        } else if (m.kod) {
            // Only two lists are served: the PILE_TYPE member goes to ComboBox1, and any other
            // code goes to ComboBox2.
            QComboBox* lista = m.kod == &Projekt::PILE_TYPE ? ComboBox1 : ComboBox2;
            pokaz_zakladke_z(lista);
            lista->setFocus(Qt::OtherFocusReason);
            wyroznij(lista);
            return;
        } else if (m.warstwa >= 0) {
            // The tab is shown before the row check. With 3 rows and warstwa 3, the grid's tab
            // comes up but no row is selected or focused.
            SiatkaWarstw* siatka = m.parametry_warstwy ? DBGrid5 : DBGrid;
            pokaz_zakladke_z(siatka);
            if (m.warstwa >= siatka->model()->rowCount()) return;
            siatka->setFocus(Qt::OtherFocusReason);
            // Keeps the current column so that only the row moves; with no current index the
            // cursor goes to column 0.
            const QModelIndex biezacy = siatka->currentIndex();
            siatka->setCurrentIndex(
                siatka->model()->index(m.warstwa, biezacy.isValid() ? biezacy.column() : 0));
            siatka->selectRow(m.warstwa);
            return;
        }
        // An input without a control of the main window (the user pile's dialog): the next.
    }
}

// Finds the first text field, in pola_ order, whose project value equals the text a conversion
// failed on, and points at it. With no match nothing happens.
void OknoGlowne::wskaz_tekst(const std::string& tekst) {
    for (const PoleTekstu& p : pola_)
        if (projekt_.*p.klucz == tekst) {
            wskaz_miejsce({MiejsceKomunikatu{.pole = p.klucz}});
            return;
        }
}

} // namespace vireno
