// Writes a PDF of the manual or the brochure from its HTML source. Run after editing a source:
//   g++ -std=c++20 -fPIC doc/instrukcja_pdf.cpp -o /tmp/instrukcja_pdf \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/instrukcja_pdf doc/instrukcja.html Source/Instrukcja.pdf
//   QT_QPA_PLATFORM=offscreen /tmp/instrukcja_pdf doc/broszura.html Source/Broszura.pdf

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "użycie: instrukcja_pdf ŹRÓDŁO.html WYNIK.pdf\n");
        return 2;
    }
    QFile zrodlo(QString::fromLocal8Bit(argv[1]));
    if (!zrodlo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "nie można odczytać %s\n", argv[1]);
        return 1;
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setCreator("Vireno");
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    pdf.setResolution(300);

    QTextDocument dokument;
    // Lay the text out at the writer's resolution so that point sizes mean points on paper.
    dokument.documentLayout()->setPaintDevice(&pdf);
    dokument.setDefaultFont(QFont("DejaVu Sans", 10));
    dokument.setDefaultStyleSheet("h1 { font-size: 18pt; } h2 { font-size: 13pt; } "
                                  "h3 { font-size: 11pt; } td, th { padding: 3px; }");
    dokument.setHtml(QString::fromUtf8(zrodlo.readAll()));
    pdf.setTitle(dokument.metaInformation(QTextDocument::DocumentTitle));
    dokument.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    dokument.print(&pdf);
    return 0;
}
