#pragma once
// Helpers of the dialog tests: a scratch setup.ini, finding controls, typing into a field.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace vireno::testy {

// A setup.ini of the given content (LF line ends are fine for the reader) in a scratch folder.
class PlikUstawien {
  public:
    explicit PlikUstawien(const QByteArray& tresc = "[USTAWIENIA]\r\n") {
        EXPECT_TRUE(katalog_.isValid());
        QFile f(sciezka());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QString sciezka() const { return katalog_.filePath("setup.ini"); }
    QByteArray tresc() const {
        QFile f(sciezka());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private:
    QTemporaryDir katalog_;
};

template <class T = QWidget> T* kontrolka(QWidget* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(nazwa);
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

// Clicks a button on its indicator: a wide radio button or check box takes a click on its
// indicator and caption only.
inline void kliknij(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Types as the user would, through the field's key filter.
inline void wpisz(QLineEdit* pole, const char* tekst) {
    pole->clear();
    pole->setFocus();
    QTest::keyClicks(pole, tekst);
}

} // namespace vireno::testy
