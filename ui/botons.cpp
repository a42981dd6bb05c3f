// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/botons.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QSvgRenderer>

#include <map>

namespace xifrolet::ui {

namespace {

// Each fresh icon leaves its own pictures in Qt's global pixmap cache, so a
// dialog opened a thousand times would grow it a thousand times: every
// button of a kind shares one icon, kept as long as the application.
class IconesDelEstil : public QObject {
public:
    using QObject::QObject;
    std::map<QStyle::StandardPixmap, QIcon> icones;
};

QIcon IconaDelEstil(const QWidget& boto, QStyle::StandardPixmap tipus)
{
    static QPointer<IconesDelEstil> cau;
    if (!cau)
        cau = new IconesDelEstil(qApp);
    auto [icona, nova] = cau->icones.try_emplace(tipus);
    if (nova)
        icona->second = boto.style()->standardIcon(tipus);
    return icona->second;
}

// The style's close glyph is black in every theme and all but vanishes on a
// dark one: this cross is drawn in the button's own text colour, at whatever
// size and scale it is asked for.
class GlifTancar : public QIconEngine {
public:
    explicit GlifTancar(const QWidget& boto) : m_boto(&boto)
    {
        QFile fitxer(QStringLiteral(":/imatges/tancar.svg"));
        if (fitxer.open(QIODevice::ReadOnly))
            m_svg = fitxer.readAll();
    }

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

    QIconEngine* clone() const override { return new GlifTancar(*this); }

private:
    QPointer<const QWidget> m_boto;
    QByteArray m_svg;
};

} // namespace

Boto::Boto(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true);
}

void Boto::PosaIconaPendent() const
{
    if (!m_iconaDelEstil)
        return;
    const QStyle::StandardPixmap tipus = *m_iconaDelEstil;
    m_iconaDelEstil.reset();
    // Measuring is const, yet what it measures must carry the glyph.
    const_cast<Boto*>(this)->setIcon(IconaDelEstil(*this, tipus));
}

QSize Boto::sizeHint() const
{
    PosaIconaPendent();
    return QPushButton::sizeHint();
}

QSize Boto::minimumSizeHint() const
{
    PosaIconaPendent();
    return QPushButton::minimumSizeHint();
}

void Boto::showEvent(QShowEvent* event)
{
    PosaIconaPendent();
    QPushButton::showEvent(event);
}

BotoOk::BotoOk(QWidget* parent) : Boto(parent)
{
    setDefault(true);
    PosaIconaDelEstil(QStyle::SP_DialogOkButton);
}

BotoTornarHi::BotoTornarHi(QWidget* parent) : Boto(parent)
{
    PosaIconaDelEstil(QStyle::SP_BrowserReload);
}

BotoTancar::BotoTancar(QWidget* parent) : Boto(parent)
{
    setIcon(QIcon(new GlifTancar(*this))); // the icon owns its engine
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

BotoGlif::BotoGlif(QWidget* parent) : Boto(parent) {}

void BotoGlif::setGlif(const QString& fitxer)
{
    m_glif = fitxer;
    setIcon(QIcon(fitxer));
}

void LligaAccio(QAbstractButton& boto, QAction& accio)
{
    boto.setText(accio.text());
    QObject::connect(&boto, &QAbstractButton::clicked, &accio, &QAction::trigger);
}

} // namespace xifrolet::ui
