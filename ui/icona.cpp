// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icona.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace xifrolet::ui {

namespace {

class MotorSvg : public QIconEngine {
public:
    // A glyph's colour follows the text colour of its control; a picture
    // keeps its own.
    enum class Color { DelDibuix, DelText };

    // The sizes are those the icon says it has, for the platforms that send
    // every size at once; any other size is drawn as it is asked for.
    // `trama`, where there is one, is the picture drawn beforehand at the
    // largest of those sizes.
    MotorSvg(const QString& fitxer, Color color, const QWidget* control, const QList<int>& costats,
             const QString& trama = {})
        : m_fitxer(fitxer), m_trama(trama), m_color(color), m_control(control), m_costats(costats),
          m_llegit(std::make_shared<Llegit>())
    {
    }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode mode, QIcon::State estat) override
    {
        if (m_color == Color::DelText || mode == QIcon::Normal || mode == QIcon::Active)
            Dibuix(ColorDelText(mode)).render(pintor, rect);
        else
            pintor->drawPixmap(rect, pixmap(rect.size(), mode, estat));
    }

    QPixmap pixmap(const QSize& mida, QIcon::Mode mode, QIcon::State estat) override
    {
        // The same few sizes are asked for again and again: a window's icon
        // at every size, twice, each time a window is made, a button's at
        // each repaint, and the same glyph by the same kind of button in
        // every dialog.
        const QColor color = ColorDelText(mode);
        const QString clau =
            QStringLiteral("xifrolet-svg:%1:%2x%3:%4:%5")
                .arg(m_fitxer)
                .arg(mida.width())
                .arg(mida.height())
                .arg(int(mode))
                .arg(color.isValid() ? color.name()
                                     : QString::number(QApplication::palette().cacheKey()));
        QPixmap imatge;
        if (QPixmapCache::find(clau, &imatge))
            return imatge;
        const int gran =
            m_costats.isEmpty() ? 0 : *std::max_element(m_costats.begin(), m_costats.end());
        if (m_color == Color::DelDibuix && mode != QIcon::Normal && mode != QIcon::Active) {
            // Greyed out, or highlighted, the way the style does it to any icon.
            QStyleOption opcio;
            opcio.palette = QApplication::palette();
            imatge = QApplication::style()->generatedIconPixmap(
                mode, pixmap(mida, QIcon::Normal, estat), &opcio);
        } else if (mida.width() == mida.height() && mida.width() < gran &&
                   m_costats.contains(mida.width())) {
            // The sizes an icon says it has are all asked for at once. Most of
            // the time of a drawing goes into outlining its shapes, whatever
            // the size, so the largest is drawn and the others reduced from
            // it, which averages its pixels as finely as antialiasing does.
            imatge = pixmap(QSize(gran, gran), mode, estat)
                         .scaled(mida, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else if (!m_trama.isEmpty() && mida == QSize(gran, gran) && !color.isValid()) {
            imatge = Trama(gran);
        } else {
            imatge = QPixmap(mida);
            imatge.fill(Qt::transparent);
            QPainter pintor(&imatge);
            Dibuix(color).render(&pintor, imatge.rect());
        }
        QPixmapCache::insert(clau, imatge);
        return imatge;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> mides;
        for (int costat : m_costats)
            mides.append(QSize(costat, costat));
        return mides;
    }

    QString key() const override { return QStringLiteral("xifrolet-svg"); }
    QIconEngine* clone() const override { return new MotorSvg(*this); }

private:
    // The picture as read, and its drawing in the colour it was last made for.
    struct Llegit {
        QByteArray svg;
        QColor color;
        std::unique_ptr<QSvgRenderer> dibuix;
    };

    // The pixels drawn beforehand, as they are in the resources: rows of
    // bytes red, green, blue and alpha, premultiplied. Drawing the artwork
    // would outline every shape of it, which is most of what a window costs
    // before it first shows; a bitmap read through Qt's image readers would
    // load every image-format plugin.
    QPixmap Trama(int costat) const
    {
        const QResource recurs(m_trama);
        const qsizetype bytes = qsizetype(costat) * costat * 4;
        if (recurs.compressionAlgorithm() != QResource::NoCompression || recurs.size() != bytes)
            return {};
        return QPixmap::fromImage(QImage(recurs.data(), costat, costat, costat * 4,
                                         QImage::Format_RGBA8888_Premultiplied));
    }

    // An invalid colour for a picture that keeps its own.
    QColor ColorDelText(QIcon::Mode mode) const
    {
        if (m_color == Color::DelDibuix)
            return QColor();
        const QPalette paleta = m_control ? m_control->palette() : QApplication::palette();
        return paleta.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                            QPalette::ButtonText);
    }

    QSvgRenderer& Dibuix(const QColor& color)
    {
        Llegit& llegit = *m_llegit;
        if (!llegit.dibuix || llegit.color != color) {
            if (llegit.svg.isNull()) {
                QFile fitxer(m_fitxer);
                if (fitxer.open(QIODevice::ReadOnly))
                    llegit.svg = fitxer.readAll();
            }
            QByteArray svg = llegit.svg;
            if (color.isValid())
                svg.replace("currentColor", color.name().toLatin1());
            llegit.dibuix = std::make_unique<QSvgRenderer>(svg);
            llegit.dibuix->setAspectRatioMode(Qt::KeepAspectRatio);
            llegit.color = color;
        }
        return *llegit.dibuix;
    }

    QString m_fitxer;
    QString m_trama;
    Color m_color;
    QPointer<const QWidget> m_control;
    QList<int> m_costats;
    std::shared_ptr<Llegit> m_llegit; // read once, shared by the icon's copies
};

} // namespace

QIcon IconaSvg(const QString& fitxer)
{
    // The icon owns its engine.
    return QIcon(new MotorSvg(fitxer, MotorSvg::Color::DelDibuix, nullptr, {}));
}

QIcon GlifTenyit(const QString& fitxer, const QWidget* control)
{
    return QIcon(new MotorSvg(fitxer, MotorSvg::Color::DelText, control, {}));
}

QIcon IconaDeFinestra(const QString& fitxer, const QString& trama)
{
    // On X11 a window carries its icon as bitmaps of every size it has, sent
    // to the X server twice as the window is made; the first dialog and the
    // main window that owns it are both made before anything appears. These
    // sizes serve title bars and window switchers up to twice the usual
    // scale. The four sizes up to 128 pixels Qt offers for other scalable
    // icons are four times the data, and delayed the first dialog by about
    // 5 ms. Desktops that show larger icons take the scalable one the
    // program installs in the icon theme.
    return QIcon(
        new MotorSvg(fitxer, MotorSvg::Color::DelDibuix, nullptr, {16, 32, 48, 64}, trama));
}

void PosaGlifs(QWidget& finestra)
{
    for (QAction* accio : finestra.findChildren<QAction*>()) {
        const QString glif = accio->property("glif").toString();
        if (!glif.isEmpty())
            accio->setIcon(IconaSvg(glif));
    }
}

} // namespace xifrolet::ui
