// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QButtonGroup;
class QLineEdit;

namespace xifrolet::ui {

// A number pad, for answering with the mouse, a finger or a whiteboard's pen:
// the keys its design lays out, each showing one digit, and one more that
// rubs out. It types as the keyboard does, at the end of the answer and
// through the field's filter and length limit; its keys never take the
// focus, so Enter and the Alt letters go on working.
class TeclatNumeric : public QWidget {
    Q_OBJECT
public:
    explicit TeclatNumeric(QWidget* parent = nullptr);

    // Gathers the keys once the design has built them, and types into `camp`.
    void EscriuA(QLineEdit& camp);

    // At a whiteboard or a tablet there is no keyboard to type the answer
    // with: there the pad shows from the start.
    static bool HiHaPantallaTactil();

private:
    static constexpr int Esborra = 10;
    void Prem(int tecla);

    QButtonGroup* m_tecles;
    QLineEdit* m_camp = nullptr;
};

} // namespace xifrolet::ui
