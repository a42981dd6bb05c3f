// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's SVG icon as a square PNG, so that the bitmap sizes of
// the icon theme come from the same artwork with nothing but Qt.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: pintaicona ICON.svg OUTPUT.png SIDE\n", stderr);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString png = QString::fromLocal8Bit(argv[2]);
    bool esNombre = false;
    const int costat = QString::fromLocal8Bit(argv[3]).toInt(&esNombre);
    if (!esNombre || costat <= 0) {
        std::fprintf(stderr, "pintaicona: '%s' is not a size in pixels\n", argv[3]);
        return 2;
    }

    QSvgRenderer dibuix(svg);
    if (!dibuix.isValid()) {
        std::fprintf(stderr, "pintaicona: cannot read the SVG picture %s\n", argv[1]);
        return 1;
    }
    dibuix.setAspectRatioMode(Qt::KeepAspectRatio);

    QImage imatge(costat, costat, QImage::Format_ARGB32_Premultiplied);
    imatge.fill(Qt::transparent);
    {
        QPainter pintor(&imatge);
        pintor.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        dibuix.render(&pintor);
    }
    if (!imatge.save(png, "PNG")) {
        std::fprintf(stderr, "pintaicona: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
