// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/etiqueta.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStyle>

namespace xifrolet::ui {

namespace {

// Sizes from the application's font for this class of control, not from the control's own, so
// repeated calls don't compound: at a base of 10 points and a factor of 1.5 it gives 15 each time,
// not 22.5 on the second. Family and weight stay the control's.
void AplicaMida(QWidget& control, double factor)
{
    const QFont base = QApplication::font(&control);
    QFont lletra = control.font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (base.pointSizeF() > 0)
        lletra.setPointSizeF(base.pointSizeF() * factor);
    else
        lletra.setPixelSize(qRound(base.pixelSize() * factor));
    control.setFont(lletra);
}

class Destacat : public QObject {
public:
    Destacat(QWidget& control, double factor) : QObject(&control), m_factor(factor)
    {
        AplicaMida(control, m_factor);
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        // PosaEscala sends this to each control that isn't a window. The setFont it leads to
        // raises FontChange, a different event, so the filter doesn't set itself off again.
        if (event->type() == QEvent::ApplicationFontChange)
            AplicaMida(*static_cast<QWidget*>(objecte), m_factor);
        return QObject::eventFilter(objecte, event);
    }

private:
    double m_factor;
};

} // namespace

void PosaText(QLabel& etiqueta, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The drill shows every text at each step; one that stays as it was
    // lays nothing out again.
    if (text == etiqueta.text())
        return;
    etiqueta.setText(text);
}

QRect LlocDelText(const QLabel& etiqueta)
{
    const QRect dins = etiqueta.contentsRect();
    const QFontMetrics lletra = etiqueta.fontMetrics();
    const int amplada = lletra.horizontalAdvance(etiqueta.text());
    // Lines that wrap break by the label's own reckoning: all its room.
    if (amplada > dins.width())
        return dins;
    // Text 40 wide, centred in 100, starts 30 in; leading alignment mirrors in right-to-left
    // layouts.
    return QStyle::alignedRect(etiqueta.layoutDirection(), etiqueta.alignment(),
                               QSize(amplada, lletra.height()), dins);
}

void GuardaLloc(QWidget& control)
{
    QSizePolicy politica = control.sizePolicy();
    // The layout keeps the room while the control is hidden, so its neighbours don't shift.
    politica.setRetainSizeWhenHidden(true);
    control.setSizePolicy(politica);
}

void Destaca(QWidget& control, double factor)
{
    // The control owns it as its QObject parent and deletes it.
    new Destacat(control, factor);
}

} // namespace xifrolet::ui
