// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's SVG icon at several sizes into one Windows .ico file,
// each size stored as PNG (which Windows reads since Vista), so that the
// executable's icon comes from the same artwork as every other one.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QByteArray PngDe(QSvgRenderer& dibuix, int costat)
{
    QImage imatge(costat, costat, QImage::Format_ARGB32_Premultiplied);
    imatge.fill(Qt::transparent);
    {
        QPainter pintor(&imatge);
        pintor.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        dibuix.render(&pintor);
    }
    QByteArray png;
    QBuffer sortida(&png);
    sortida.open(QIODevice::WriteOnly);
    imatge.save(&sortida, "PNG");
    return png;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: pintaico ICON.svg OUTPUT.ico SIDE...\n", stderr);
        return 2;
    }
    QList<int> costats;
    for (int i = 3; i < argc; ++i) {
        bool esNombre = false;
        const int costat = QString::fromLocal8Bit(argv[i]).toInt(&esNombre);
        // The .ico directory stores a side in one byte, 0 meaning 256.
        if (!esNombre || costat <= 0 || costat > 256) {
            std::fprintf(stderr, "pintaico: '%s' is not a size from 1 to 256 pixels\n", argv[i]);
            return 2;
        }
        costats.append(costat);
    }

    QSvgRenderer dibuix(QString::fromLocal8Bit(argv[1]));
    if (!dibuix.isValid()) {
        std::fprintf(stderr, "pintaico: cannot read the SVG picture %s\n", argv[1]);
        return 1;
    }
    dibuix.setAspectRatioMode(Qt::KeepAspectRatio);

    QList<QByteArray> pngs;
    for (int costat : costats)
        pngs.append(PngDe(dibuix, costat));

    QFile fitxer(QString::fromLocal8Bit(argv[2]));
    if (!fitxer.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pintaico: cannot write %s\n", argv[2]);
        return 1;
    }
    QDataStream ico(&fitxer);
    ico.setByteOrder(QDataStream::LittleEndian);
    const int midaCapcalera = 6;
    const int midaEntrada = 16;
    ico << quint16(0) << quint16(1) << quint16(costats.size());
    quint32 posicio = midaCapcalera + midaEntrada * costats.size();
    for (int i = 0; i < costats.size(); ++i) {
        const quint8 costat = costats[i] == 256 ? 0 : quint8(costats[i]);
        ico << costat << costat << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pngs[i].size()) << posicio;
        posicio += pngs[i].size();
    }
    for (const QByteArray& png : pngs)
        ico.writeRawData(png.constData(), png.size());
    if (ico.status() != QDataStream::Ok || !fitxer.flush()) {
        std::fprintf(stderr, "pintaico: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
