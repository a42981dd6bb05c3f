// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace xifrolet::ui {

// A picture drawn from an SVG of the program's resources, stretched to the
// control's place, sharp at any screen scale.
class Imatge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fitxer READ fitxer WRITE setFitxer)
public:
    explicit Imatge(QWidget* parent = nullptr);
    QString fitxer() const { return m_fitxer; }
    void setFitxer(const QString& fitxer);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fitxer;
    QSvgRenderer m_svg;
};

} // namespace xifrolet::ui
