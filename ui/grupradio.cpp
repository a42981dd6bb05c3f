// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grupradio.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QRadioButton>

namespace xifrolet::ui {

namespace {

// Some styles draw an empty radio circle in shades of the window's colour,
// which on a dark theme all but vanish: every circle gets a ring in a shade of
// the text colour, whatever the theme.
class AnellVisible : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* opcio, QPainter* pintor,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, opcio, pintor, widget);
        if (element != PE_IndicatorRadioButton)
            return;
        const QColor text = opcio->palette.color(QPalette::WindowText);
        const QColor fons = opcio->palette.color(QPalette::Window);
        const QColor anell((text.red() * 2 + fons.red()) / 3, (text.green() * 2 + fons.green()) / 3,
                           (text.blue() * 2 + fons.blue()) / 3);
        pintor->save();
        pintor->setRenderHint(QPainter::Antialiasing);
        pintor->setPen(QPen(anell, 1.2));
        pintor->setBrush(Qt::NoBrush);
        const QRectF lloc = QRectF(opcio->rect).adjusted(1, 1, -1, -1);
        const qreal costat = std::min(lloc.width(), lloc.height());
        pintor->drawEllipse(
            QRectF(lloc.center() - QPointF(costat, costat) / 2, QSizeF(costat, costat)));
        pintor->restore();
    }
};

QStyle* EstilDeRodones()
{
    static QPointer<AnellVisible> estil;
    if (!estil) {
        estil = new AnellVisible;
        estil->setParent(qApp);
    }
    return estil;
}

} // namespace

GrupRadio::GrupRadio(QWidget* parent) : QGroupBox(parent), m_grup(new QButtonGroup(this))
{
    auto* graella = new QGridLayout(this);
    graella->setContentsMargins(8, 4, 8, 4);
    graella->setSpacing(2);
    connect(m_grup, &QButtonGroup::buttonClicked, this, [this] { emit clicked(); });
    connect(m_grup, &QButtonGroup::idToggled, this, [this](int, bool marcat) {
        if (marcat)
            PosaParada();
    });
}

void GrupRadio::setItems(const QStringList& items)
{
    m_items = items;
    auto* graella = static_cast<QGridLayout*>(layout());
    for (QAbstractButton* boto : m_grup->buttons()) {
        m_grup->removeButton(boto);
        graella->removeWidget(boto);
        boto->hide();
        boto->deleteLater();
    }
    for (int i = 0; i < m_items.size(); ++i) {
        auto* boto = new QRadioButton(m_items[i], this);
        boto->setCursor(Qt::PointingHandCursor);
        boto->setStyle(EstilDeRodones());
        m_grup->addButton(boto, i);
    }
    Disposa();
    PosaParada();
}

void GrupRadio::setColumnes(int columnes)
{
    m_columnes = std::max(1, columnes);
    Disposa();
}

int GrupRadio::itemIndex() const
{
    return m_grup->checkedId();
}

void GrupRadio::setItemIndex(int index)
{
    if (QAbstractButton* boto = m_grup->button(index)) {
        boto->setChecked(true);
        return;
    }
    // An exclusive group never lets its last button go: unset it by hand.
    m_grup->setExclusive(false);
    for (QAbstractButton* boto : m_grup->buttons())
        boto->setChecked(false);
    m_grup->setExclusive(true);
    PosaParada();
}

QRadioButton* GrupRadio::boto(int index) const
{
    return static_cast<QRadioButton*>(m_grup->button(index));
}

void GrupRadio::PosaParada()
{
    // Qt makes the item last focused the group's one stop; Tab coming in
    // must land on the selected item instead, or on the first when none is.
    QAbstractButton* parada = m_grup->checkedButton();
    if (!parada)
        parada = m_grup->button(0);
    for (QAbstractButton* boto : m_grup->buttons())
        boto->setFocusPolicy(boto == parada ? Qt::StrongFocus : Qt::ClickFocus);
}

void GrupRadio::Disposa()
{
    auto* graella = static_cast<QGridLayout*>(layout());
    const int files = std::max(1, (static_cast<int>(m_items.size()) + m_columnes - 1) / m_columnes);
    for (int i = 0; i < m_items.size(); ++i) {
        graella->removeWidget(m_grup->button(i));
        graella->addWidget(m_grup->button(i), i % files, i / files);
    }
}

} // namespace xifrolet::ui
