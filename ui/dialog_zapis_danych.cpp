/*
 * Asks one save question in a window that stays on top, with three buttons that are later found by
 * their object names. zapytaj shows the window without blocking and reports the answer through
 * odpowiedz. zapytaj_i_czekaj runs it modally with exec and returns the answer instead. The flag
 * czeka_ decides both whether pokaz_pytanie calls show and whether zamknij_z calls odpowiedz,
 * while ostatnia_ carries the answer out of exec.
 */
#include "ui/dialog_zapis_danych.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vireno {

DialogZapisDanych::DialogZapisDanych(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("DialogZapisDanych");
    setWindowTitle("Zapis danych");
    setModal(false);

    pytanie_ = new QLabel(this);
    pytanie_->setObjectName("pytanie");
    pytanie_->setAlignment(Qt::AlignCenter);
    pytanie_->setWordWrap(true);

    auto* przyciski = new QHBoxLayout;
    // These object names must match the ones in ustaw_przyciski, which looks the buttons up by
    // them.
    const std::pair<const char*, OdpowiedzZapisu> odpowiedzi[] = {
        {"przycisk_tak", OdpowiedzZapisu::tak},
        {"przycisk_nie", OdpowiedzZapisu::nie},
        {"przycisk_anuluj", OdpowiedzZapisu::anuluj},
    };
    for (const auto& [nazwa, o] : odpowiedzi) {
        auto* b = new QPushButton(this);
        b->setObjectName(nazwa);
        // Without auto-default, the only default button is the one ustaw_przyciski picks.
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        connect(b, &QPushButton::clicked, this, [this, o = o] { zamknij_z(o); });
        przyciski->addWidget(b);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 16, 16, 12);
    uklad->setSpacing(14);
    uklad->addWidget(pytanie_);
    uklad->addLayout(przyciski);
    // The captions are set now so the buttons have text before the first question.
    ustaw_przyciski({"&Tak", "&Nie", "Anuluj", OdpowiedzZapisu::tak});
}

// Enter saves; Alt+T and Alt+N answer; Escape cancels (reject).
void DialogZapisDanych::zapytaj(const QString& pytanie) {
    ustaw_przyciski({"&Tak", "&Nie", "Anuluj", OdpowiedzZapisu::tak});
    pokaz_pytanie(pytanie);
}

OdpowiedzZapisu DialogZapisDanych::zapytaj_i_czekaj(const QString& pytanie,
                                                    const Przyciski& przyciski) {
    czeka_ = true;
    ustaw_przyciski(przyciski);
    // Stays anuluj unless a button press sets another answer before exec returns.
    ostatnia_ = OdpowiedzZapisu::anuluj;
    setModal(true);
    pokaz_pytanie(pytanie);
    exec();
    setModal(false);
    czeka_ = false;
    return ostatnia_;
}

void DialogZapisDanych::ustaw_przyciski(const Przyciski& p) {
    const std::pair<const char*, OdpowiedzZapisu> przyciski[] = {
        {"przycisk_tak", OdpowiedzZapisu::tak},
        {"przycisk_nie", OdpowiedzZapisu::nie},
        {"przycisk_anuluj", OdpowiedzZapisu::anuluj},
    };
    const QString napisy[] = {p.tak, p.nie, p.anuluj};
    for (int i = 0; i < 3; ++i) {
        auto* b = findChild<QPushButton*>(przyciski[i].first);
        b->setText(napisy[i]);
        // With the struct's own default, passing only three captions makes "Anuluj" the answer
        // Enter gives.
        b->setDefault(przyciski[i].second == p.domyslna);
    }
}

// At least 360 pixels wide, wider when the buttons' captions need it.
void DialogZapisDanych::pokaz_pytanie(const QString& pytanie) {
    pytanie_->setText(pytanie);
    // Lifts the size fixed for the previous question, so the window can resize for the new text.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(std::max(360, layout()->minimumSize().width()));
    adjustSize();
    // The height is fixed at what the wrapped text needs at the width just fixed.
    setFixedHeight(sizeHint().height());
    // While waiting, exec shows the window itself.
    if (!czeka_) show();
    raise();
    activateWindow();
    for (auto* b : findChildren<QPushButton*>())
        if (b->isDefault()) b->setFocus();
}

QString DialogZapisDanych::pytanie() const {
    return pytanie_->text();
}

void DialogZapisDanych::reject() {
    zamknij_z(OdpowiedzZapisu::anuluj);
}

// The prompt is closed before the answer runs: the answer may open dialogs of its own.
void DialogZapisDanych::zamknij_z(OdpowiedzZapisu o) {
    ostatnia_ = o;
    // Only "Tak" counts as accepted; "Nie" and "Anuluj" both reject.
    QDialog::done(o == OdpowiedzZapisu::tak ? QDialog::Accepted : QDialog::Rejected);
    if (!czeka_ && odpowiedz) odpowiedz(o);
}

} // namespace vireno
