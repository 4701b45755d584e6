/*
 * A tool window holding one progress bar from 0 to koniec_postepu: zacznij resets and shows it,
 * dodaj advances it, zakoncz hides it. Pending events are processed after showing and after each
 * step, so the bar paints while a writer holds the interface thread.
 */
#include "ui/dialog_postep.hpp"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace vireno {

DialogPostep::DialogPostep(QWidget* rodzic) : QDialog(rodzic, Qt::Tool), pasek_(new QProgressBar) {
    setObjectName("DialogPostep");
    setWindowTitle("Trwa zapis wyników ...");
    setFixedSize(344, 11);
    pasek_->setObjectName("pasek_postepu");
    pasek_->setRange(0, koniec_postepu);
    pasek_->setTextVisible(false);
    pasek_->setStyleSheet("QProgressBar { border: none; background: white; }"
                          "QProgressBar::chunk { background-color: rgb(139, 190, 231); }");
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(pasek_);
}

void DialogPostep::zacznij() {
    pasek_->setValue(0);
    show();
    QCoreApplication::processEvents();
}

void DialogPostep::dodaj(int krok) {
    // The sum is capped at the end: at 950, dodaj(100) gives 1000, not 1050.
    pasek_->setValue(std::min(koniec_postepu, pasek_->value() + krok));
    // The writers run in the interface thread: let the bar be painted.
    QCoreApplication::processEvents();
}

void DialogPostep::zakoncz() {
    hide();
}

int DialogPostep::wartosc() const {
    return pasek_->value();
}

} // namespace vireno
