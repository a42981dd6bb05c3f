// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's SVG icon, so that every bitmap of it comes from the same
// artwork with nothing but Qt: a square PNG of one side for the icon theme, or
// a Windows .ico holding several sides, each stored as PNG (which Windows
// reads since Vista), for the executable.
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

// The .ico header, one directory entry per side, then the pictures.
void EscriuIco(QDataStream& ico, const QList<int>& costats, const QList<QByteArray>& pngs)
{
    ico.setByteOrder(QDataStream::LittleEndian);
    const int midaCapcalera = 6;
    const int midaEntrada = 16;
    ico << quint16(0) << quint16(1) << quint16(costats.size());
    quint32 posicio = midaCapcalera + midaEntrada * costats.size();
    for (int i = 0; i < costats.size(); ++i) {
        // A side is stored in one byte, 0 meaning 256.
        const quint8 costat = costats[i] == 256 ? 0 : quint8(costats[i]);
        ico << costat << costat << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pngs[i].size()) << posicio;
        posicio += pngs[i].size();
    }
    for (const QByteArray& png : pngs)
        ico.writeRawData(png.constData(), png.size());
}

} // namespace

int main(int argc, char* argv[])
{
    const QString sortida = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool esIco = sortida.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    if (argc < 4 || (!esIco && argc != 4)) {
        std::fputs("usage: pintaicona ICON.svg OUTPUT.png SIDE\n"
                   "       pintaicona ICON.svg OUTPUT.ico SIDE...\n",
                   stderr);
        return 2;
    }
    QList<int> costats;
    for (int i = 3; i < argc; ++i) {
        bool esNombre = false;
        const int costat = QString::fromLocal8Bit(argv[i]).toInt(&esNombre);
        if (!esNombre || costat <= 0 || (esIco && costat > 256)) {
            std::fprintf(stderr, "pintaicona: '%s' is not a size in pixels%s\n", argv[i],
                         esIco ? " from 1 to 256" : "");
            return 2;
        }
        costats.append(costat);
    }

    QSvgRenderer dibuix(QString::fromLocal8Bit(argv[1]));
    if (!dibuix.isValid()) {
        std::fprintf(stderr, "pintaicona: cannot read the SVG picture %s\n", argv[1]);
        return 1;
    }
    dibuix.setAspectRatioMode(Qt::KeepAspectRatio);
    QList<QByteArray> pngs;
    for (int costat : costats)
        pngs.append(PngDe(dibuix, costat));

    QFile fitxer(sortida);
    bool escrit = fitxer.open(QIODevice::WriteOnly);
    if (escrit && esIco) {
        QDataStream ico(&fitxer);
        EscriuIco(ico, costats, pngs);
        escrit = ico.status() == QDataStream::Ok;
    } else if (escrit) {
        escrit = fitxer.write(pngs.front()) == pngs.front().size();
    }
    if (!escrit || !fitxer.flush()) {
        std::fprintf(stderr, "pintaicona: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
