/*
 * Builds a fixed-size, always-on-top warning dialog whose read-only text box lists the messages
 * passed to pokaz, one per line. pokaz also stores an optional callback, and that callback alone
 * decides whether the extra button is shown. The button closes the dialog first and then runs the
 * callback.
 */
#include "ui/niepelne_dane.hpp"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace vireno {

OknoNiepelneDane::OknoNiepelneDane(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("Form_niepelne_dane");
    setWindowTitle("Niepełne dane");
    setFixedSize(532, 215);
    setModal(false);

    auto* ikona = new QLabel(this);
    ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    ikona->setGeometry(16, 16, 32, 32);

    auto* naglowek = new QLabel("Należy uzupełnić następujące dane:", this);
    naglowek->setGeometry(64, 16, 450, 20);
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);

    komunikaty_ = new QPlainTextEdit(this);
    komunikaty_->setObjectName("Memo1");
    komunikaty_->setReadOnly(true);
    komunikaty_->setFrameShape(QFrame::NoFrame);
    komunikaty_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    komunikaty_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    komunikaty_->setGeometry(64, 44, 452, 124);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(226, 178, 80, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    uzupelnij_ = new QPushButton(QString::fromUtf8("Uzupełnij współczynniki…"), this);
    uzupelnij_->setObjectName("uzupelnij_wspolczynniki");
    uzupelnij_->setGeometry(326, 178, 190, 28);
    uzupelnij_->hide();
    // The callback is copied before accept(), so handlers reacting to the dialog closing can
    // replace uzupelnij_wspolczynniki_ without changing which callback runs next.
    connect(uzupelnij_, &QPushButton::clicked, this, [this] {
        const auto uzupelnij = uzupelnij_wspolczynniki_;
        accept();
        if (uzupelnij) uzupelnij();
    });
}

void OknoNiepelneDane::pokaz(const std::vector<std::string>& komunikaty,
                             std::function<void()> uzupelnij) {
    uzupelnij_wspolczynniki_ = std::move(uzupelnij);
    // The button is visible only when a non-empty callback was passed; a later call without one
    // hides it again.
    uzupelnij_->setVisible(static_cast<bool>(uzupelnij_wspolczynniki_));
    QStringList linie;
    for (const auto& k : komunikaty)
        linie << QString::fromStdString(k);
    komunikaty_->setPlainText(linie.join('\n'));
    // show, raise and activateWindow together bring an already open, non-modal window to the front
    // and give it focus, not only make it visible.
    show();
    raise();
    activateWindow();
}

QString OknoNiepelneDane::tekst() const {
    return komunikaty_->toPlainText();
}

} // namespace vireno
