// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/teclatnumeric.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QInputDevice>
#include <QLineEdit>

#include <algorithm>

namespace xifrolet::ui {

// Turns clicks on the pad's buttons into edits of one line field. The constructor connects the
// group's signal while the group is still empty; EscriuA later numbers the buttons and keeps a
// pointer to the field, which must outlive the clicks. Prem then applies each click by its number.
TeclatNumeric::TeclatNumeric(QWidget* parent) : QWidget(parent), m_tecles(new QButtonGroup(this))
{
    connect(m_tecles, &QButtonGroup::idClicked, this, &TeclatNumeric::Prem);
}

void TeclatNumeric::EscriuA(QLineEdit& camp)
{
    m_camp = &camp;
    for (QAbstractButton* tecla : findChildren<QAbstractButton*>()) {
        const QString text = tecla->text();
        const bool xifra = text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
        // A key showing 7 gets id 7; a button whose text is not one digit from 0 to 9 gets
        // Esborra.
        m_tecles->addButton(tecla, xifra ? text.front().unicode() - u'0' : Esborra);
    }
}

bool TeclatNumeric::HiHaPantallaTactil()
{
    const auto dispositius = QInputDevice::devices();
    return std::any_of(dispositius.begin(), dispositius.end(), [](const QInputDevice* d) {
        return d->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

void TeclatNumeric::Prem(int tecla)
{
    if (!m_camp)
        return;
    m_camp->setFocus();
    // Drops the selection too, so backspace takes just the last character and insert replaces
    // nothing.
    m_camp->end(false);
    if (tecla == Esborra)
        m_camp->backspace();
    else
        m_camp->insert(QString(QChar(u'0' + tecla)));
}

} // namespace xifrolet::ui
