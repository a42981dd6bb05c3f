// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace xifrolet::ui {

// A captioned group of radio buttons laid out in columns, filled top to
// bottom and then left to right. At most one item is selected; -1 means none,
// which is a state of its own. `clicked` is emitted when the learner picks an
// item (mouse, Space or arrow keys), never when the program selects one.
// Tab enters the group at its selected item.
class GrupRadio : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columnes READ columnes WRITE setColumnes)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit GrupRadio(QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);
    int columnes() const { return m_columnes; }
    void setColumnes(int columnes);
    int itemIndex() const;
    void setItemIndex(int index);

    QRadioButton* boto(int index) const;

signals:
    void clicked();

private:
    void Disposa();
    // Tab stops in the group only at its selected item.
    void PosaParada();

    QStringList m_items;
    int m_columnes = 1;
    QButtonGroup* m_grup;
};

} // namespace xifrolet::ui
