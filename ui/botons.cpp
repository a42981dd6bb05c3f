// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/botons.h"

#include "ui/icona.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace xifrolet::ui {

namespace {

// Our own glyphs, drawn in the button's own text colour, so that they show on
// dark themes too, at whatever size and scale they are asked for. Each icon
// keeps no pictures: a dialog opened a thousand times leaves nothing behind.
class GlifDelBoto : public QIconEngine {
public:
    GlifDelBoto(const QWidget& boto, const QByteArray& svg) : m_boto(&boto), m_svg(svg) {}

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette paleta = m_boto ? m_boto->palette() : QApplication::palette();
        const QColor color = paleta.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        QByteArray svg = m_svg;
        QSvgRenderer dibuix(svg.replace("currentColor", color.name().toLatin1()));
        dibuix.render(pintor, rect);
    }

    QPixmap pixmap(const QSize& mida, QIcon::Mode mode, QIcon::State estat) override
    {
        QPixmap imatge(mida);
        imatge.fill(Qt::transparent);
        QPainter pintor(&imatge);
        paint(&pintor, imatge.rect(), mode, estat);
        return imatge;
    }

    QIconEngine* clone() const override { return new GlifDelBoto(*this); }

private:
    QPointer<const QWidget> m_boto;
    QByteArray m_svg; // shared with every button of the kind
};

QByteArray Llegeix(const QString& fitxer)
{
    QFile svg(fitxer);
    return svg.open(QIODevice::ReadOnly) ? svg.readAll() : QByteArray();
}

void PosaGlif(QPushButton& boto, const QByteArray& svg)
{
    boto.setIcon(QIcon(new GlifDelBoto(boto, svg))); // the icon owns its engine
}

} // namespace

Boto::Boto(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true);
}

void Boto::setMidaDeDisseny(const QSize& mida)
{
    m_midaDeDisseny = mida;
    updateGeometry();
}

QSize Boto::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(m_midaDeDisseny);
}

QSize Boto::minimumSizeHint() const
{
    return sizeHint();
}

BotoOk::BotoOk(QWidget* parent) : Boto(parent)
{
    setDefault(true);
    static const QByteArray dacord = Llegeix(QStringLiteral(":/imatges/dacord.svg"));
    PosaGlif(*this, dacord);
}

BotoTornarHi::BotoTornarHi(QWidget* parent) : Boto(parent)
{
    static const QByteArray tornarhi = Llegeix(QStringLiteral(":/imatges/tornarhi.svg"));
    PosaGlif(*this, tornarhi);
}

BotoTancar::BotoTancar(QWidget* parent) : Boto(parent)
{
    static const QByteArray tancar = Llegeix(QStringLiteral(":/imatges/tancar.svg"));
    PosaGlif(*this, tancar);
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

BotoGlif::BotoGlif(QWidget* parent) : Boto(parent) {}

void BotoGlif::setGlif(const QString& fitxer)
{
    m_glif = fitxer;
    setIcon(IconaSvg(fitxer));
}

void LligaAccio(QAbstractButton& boto, QAction& accio)
{
    boto.setText(accio.text());
    QObject::connect(&boto, &QAbstractButton::clicked, &accio, &QAction::trigger);
}

} // namespace xifrolet::ui
