// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grupradio.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace xifrolet::ui {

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
