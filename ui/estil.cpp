// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/estil.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace xifrolet::ui {

namespace {

// Stands for one of the style's own icons, asking the style for it only when
// it is first drawn or measured.
class IconaDiferida : public QIconEngine {
public:
    IconaDiferida(const QStyle& estil, QStyle::StandardPixmap quina)
        : m_estil(&estil), m_quina(quina)
    {
    }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode mode, QIcon::State estat) override
    {
        Real().paint(pintor, rect, Qt::AlignCenter, mode, estat);
    }

    QPixmap pixmap(const QSize& mida, QIcon::Mode mode, QIcon::State estat) override
    {
        return Real().pixmap(mida, mode, estat);
    }

    QSize actualSize(const QSize& mida, QIcon::Mode mode, QIcon::State estat) override
    {
        return Real().actualSize(mida, mode, estat);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State estat) override
    {
        return Real().availableSizes(mode, estat);
    }

    QIconEngine* clone() const override { return new IconaDiferida(*this); }

private:
    const QIcon& Real()
    {
        if (!m_real) {
            const QStyle* estil = m_estil ? m_estil.get() : QApplication::style();
            m_real = estil->standardIcon(m_quina);
        }
        return *m_real;
    }

    QPointer<const QStyle> m_estil;
    QStyle::StandardPixmap m_quina;
    std::optional<QIcon> m_real;
};

} // namespace

QIcon Estil::standardIcon(StandardPixmap quina, const QStyleOption* opcio,
                          const QWidget* control) const
{
    if (quina == SP_ToolBarHorizontalExtensionButton || quina == SP_ToolBarVerticalExtensionButton)
        return QIcon(new IconaDiferida(*baseStyle(), quina)); // the icon owns its engine
    return QProxyStyle::standardIcon(quina, opcio, control);
}

} // namespace xifrolet::ui
